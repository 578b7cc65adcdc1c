/*
 * Builds the rigs of heroes, creatures and chests: parts hung on one another, and the motions that
 * move them. Heroes and creatures share one set of motions, written as stances of a whole figure
 * that faces right and spread over the tracks of its parts. Once the motions are complete, the
 * shadow's track is derived from the body's, and then the rig is resized and, if need be,
 * mirrored. The chest has motions of its own and skips those steps except for the resizing.
 */
#include <algorithm>

#include "packer/rigs/RigPictures.h"
#include "packer/rigs/RigSettings.h"
#include "packer/rigs/Rigs.h"

namespace kavo::packer {
namespace {

// Figures are drawn at these heights and facing right, then resized and turned.
constexpr double kHeroHeight = 125;
constexpr double kCreatureHeight = 110;

enum class Handling { Swung, Shot, Held };

// How a weapon lies in its emoji.
struct Grip {
    std::string_view emoji;
    // A share of the picture's width and height from its top left corner, measured before any
    // flip.
    Vec hand;
    // Degrees counted from the right, with 90 pointing up. For a flipped weapon this is the
    // direction after the flip.
    double pointsAt;
    Handling handling = Handling::Swung;
    bool flipped = false;
};

// The swung weapons in this list differ in how their pictures lie, and these numbers even that out
// so that one attack fits them all.
constexpr Grip kGrips[] = {
    {"🗡", {0.80, 0.20}, 225},
    {"🔪", {0.18, 0.18}, -45},
    {"🪄", {0.18, 0.82}, 45},
    {"🔱", {0.50, 0.88}, 90},
    {"🦴", {0.76, 0.76}, 135},
    {"🪓", {0.70, 0.82}, 60, Handling::Swung, true},
    {"🔨", {0.76, 0.82}, 50, Handling::Swung, true},
    {"⛏", {0.80, 0.82}, 45, Handling::Swung, true},
    {"🏹", {0.60, 0.40}, 45, Handling::Shot},
};

// Comparing only the start lets an emoji match when a variation selector follows it. Anything
// unlisted is merely held, and that grip refers to the caller's text, so it must not outlive it.
Grip gripOf(std::string_view weapon) {
    const auto known = std::ranges::find_if(kGrips, [&](const Grip& grip) { return weapon.starts_with(grip.emoji); });
    return known != std::end(kGrips) ? *known : Grip{weapon, {0.4, 0.7}, 0, Handling::Held};
}

// The angle at which the weapon arm rests; 0 hangs straight down.
constexpr double kArmAtRest = 48;

Part weaponPart(const std::string& weapon) {
    const Grip grip = gripOf(weapon);
    const PartPicture picture =
        pieces::emoji(weapon, grip.handling == Handling::Held ? 36 : 56).pivotedAt(grip.hand.x, grip.hand.y);
    const double aim = grip.handling == Handling::Swung ? 58 : 0;
    // Subtracting the picture's own direction and the arm's rest leaves the aim. For the dagger
    // that is 58 - 225 - 48 = -215, and added to the arm's 48 and the picture's 225 it gives 58
    // again. Shot and held weapons aim at 0, which is level.
    return {"weapon", grip.flipped ? picture.flipped() : picture, "arm", {0, -21}, aim - grip.pointsAt - kArmAtRest};
}

// Each track ends in the pose it began with, so the loop closes without a jump. Head and body peak
// at slightly different times, which keeps the breathing from looking stiff.
Motion idle() {
    return looping("idle", 40,
                   {{"body", {{}, {.t = 0.5, .y = -2.5, .wide = 1.03, .tall = 0.96}, {.t = 1}}},
                    {"head", {{}, {.t = 0.55, .y = -1.5, .angle = -2.5}, {.t = 1}}},
                    {"arm", {{}, {.t = 0.5, .angle = 7}, {.t = 1}}},
                    {"offArm", {{}, {.t = 0.5, .angle = -7}, {.t = 1}}},
                    {"cape", {{}, {.t = 0.5, .angle = -6}, {.t = 1}}}});
}

// One full swing there and back, from `from` to `to`.
Track swing(double from, double to) {
    return {{.angle = from}, {.t = 0.5, .angle = to}, {.t = 1, .angle = from}};
}

Motion run() {
    return looping("run", 14,
                   {{"body",
                     {{.angle = -8},
                      {.t = 0.25, .y = 8, .angle = -5},
                      {.t = 0.5, .angle = -8},
                      {.t = 0.75, .y = 8, .angle = -10},
                      {.t = 1, .angle = -8}}},
                    {"rearLeg", swing(48, -40)},
                    {"leadLeg", swing(-40, 48)},
                    {"arm", swing(-22, 22)},
                    {"offArm", swing(35, -25)},
                    {"cape", swing(-24, -36)}});
}

// The whole figure at one moment: the body's pose and the angles of the rest.
struct Stance {
    double t;
    Key body;
    // The stances below give these angles without names, so their order must not change. In
    // magic(), "72, -95, 7, -8, -42" means arm 72, offArm -95, head 7, stride -8 and weapon -42. A
    // stance of just {0} or {1} is the figure at rest.
    double arm = 0;
    double offArm = 0;
    double head = 0;
    double stride = 0;
    double weapon = 0;
    Ease ease = Ease::InOut;
};

// Each stance adds one key to eight tracks, so stances must be listed by rising time. A stride of
// 20 turns the legs by -16 and 24 and the cape by -14. Tracks for parts that a rig lacks, such as
// a creature's arms, do no harm: the assembly looks tracks up by the parts that exist.
Motion throughStances(Motion motion, std::initializer_list<Stance> stances) {
    for (const Stance& stance : stances) {
        const auto add = [&](const char* part, Key key) {
            key.t = stance.t;
            key.ease = stance.ease;
            key.flush = stance.body.flush;
            motion.tracks[part].push_back(key);
        };
        add("body", stance.body);
        add("arm", {.angle = stance.arm});
        add("offArm", {.angle = stance.offArm});
        add("head", {.angle = stance.head});
        add("rearLeg", {.angle = -stance.stride * 0.8});
        add("leadLeg", {.angle = stance.stride * 1.2});
        add("weapon", {.angle = stance.weapon});
        add("cape", {.angle = -std::abs(stance.stride) * 0.7});
    }
    return motion;
}

// The aura is a fleeting part, so it appears only in motions that pass through here.
Motion withAura(Motion motion, Track aura) {
    motion.tracks["aura"] = std::move(aura);
    return motion;
}

// A crouch of 5 lowers the body by 5 and lifts the arm to 39. Varying the crouch alone makes the
// figure sway while it waits.
Stance onGuard(double t, double crouch) {
    return {t, {.x = -4, .y = -crouch, .angle = -4, .wide = 1.04, .tall = 0.95}, 34 + crouch, -24, -3, 20, -20};
}

Motion attack(Handling handling) {
    // Draws back to -10 with the arm raised to 80, then lunges to 42 while the arm comes down to
    // 5.
    if (handling == Handling::Swung) {
        return throughStances(
            once("attack_1", 16),
            {
                {0},
                {0.3, {.x = -10, .angle = 9, .wide = 0.94, .tall = 1.05}, 80, -30, 5, 12, -42, Ease::In},
                {0.5, {.x = 42, .y = -3, .angle = -16, .wide = 1.1, .tall = 0.94}, 5, -50, -6, 34, -70},
                {0.68, {.x = 44, .y = -3, .angle = -14}, 0, -45, -4, 32, -74},
                {1},
            });
    }
    // Shot and held weapons share this one. Angles of body, arm and weapon add up to 3, 0 and 0 in
    // the three middle stances, so the weapon stays about level while the other arm goes from 70
    // to -40.
    return throughStances(once("attack_1", 16), {
                                                    {0},
                                                    {0.35, {.x = -8, .angle = 7}, 48, 70, 4, 20, -52, Ease::In},
                                                    {0.5, {.x = 16, .angle = -7}, 52, -40, -4, 26, -45},
                                                    {0.7, {.x = 12, .angle = -5}, 48, -35, -2, 24, -43},
                                                    {1},
                                                });
}

Motion magic() {
    return withAura(
        throughStances(once("magic_1", 36),
                       {
                           {0},
                           {0.2, {.y = -4, .wide = 1.08, .tall = 0.9}, -10, 10, -4, 12},
                           {0.5, {.y = 18, .angle = 4, .wide = 0.96, .tall = 1.06}, 72, -95, 7, -8, -42},
                           {0.75, {.x = 8, .y = 16, .angle = -6}, 55, -80, -3, 6, -55},
                           {1},
                       }),
        {{.scale = 0.4, .alpha = 0}, {.t = 0.5, .y = 16, .scale = 1.1}, {.t = 1, .scale = 1.3, .alpha = 0}});
}

Motion skill() {
    return withAura(
        throughStances(
            once("skill_1", 38),
            {
                {0},
                {0.2, {.x = -8, .y = -5, .angle = 5, .wide = 1.12, .tall = 0.86}, 20, -20, -5, 20, 0, Ease::Out},
                {0.45, {.x = 20, .y = 44, .angle = 12, .wide = 0.92, .tall = 1.1}, 85, -70, 8, 18, -52, Ease::In},
                {0.62, {.x = 54, .y = -4, .angle = -18, .wide = 1.15, .tall = 0.86}, 10, -55, -6, 36, -70},
                {0.78, {.x = 54, .y = -3, .angle = -14}, 5, -45, -4, 32, -72},
                {1},
            }),
        {{.scale = 0.5, .alpha = 0},
         {.t = 0.45, .x = 20, .y = 44},
         {.t = 0.62, .x = 54, .scale = 1.2},
         {.t = 1, .x = 54, .scale = 1.4, .alpha = 0}});
}

// The flush is strongest at the moment of the blow and fades out with the way back to rest.
Motion hurt() {
    return throughStances(
        once("hurt", 12),
        {
            {.t = 0, .ease = Ease::Out},
            {0.25, {.x = -16, .y = 3, .angle = 15, .wide = 0.92, .tall = 1.05, .flush = 1}, 30, -50, 12, 16},
            {0.55, {.x = -11, .angle = 6, .flush = 0.6}, 10, -20, 4, 10},
            {1},
        });
}

// Two jumps that lean to opposite sides, each between crouches, so that takeoff and landing share
// one pose.
Motion win() {
    const Key crouched{.y = -3, .wide = 1.08, .tall = 0.9};
    return throughStances(
        once("win", 32),
        {
            {0},
            {0.1, crouched, -10, 10, -3, 10, 0, Ease::Out},
            {0.3, {.y = 28, .angle = 5, .wide = 0.95, .tall = 1.06}, 78, -115, 8, 24, -52, Ease::In},
            {0.48, crouched, 50, -70, 0, 10, -35, Ease::Out},
            {0.68, {.y = 28, .angle = -5, .wide = 0.95, .tall = 1.06}, 78, -115, -8, 24, -52, Ease::In},
            {0.86, crouched, 30, -40, 0, 10, -15},
            {1},
        });
}

// `down` is the stance of the fallen figure.
std::vector<Motion> figureMotions(Handling handling, Stance down) {
    // Copies the fallen stance to another moment and raises it a little; the time stored in that
    // stance is never used.
    const auto lying = [down](double t, double lift) {
        Stance stance = down;
        stance.t = t;
        stance.body.y += lift;
        return stance;
    };
    Motion lose = throughStances(once("lose", 22),
                                 {
                                     {.t = 0, .ease = Ease::Out},
                                     {0.3, {.x = -6, .y = 14, .angle = 22, .flush = 0.8}, 50, -70, 14, 20, 0, Ease::In},
                                     lying(0.65, 0),
                                     lying(0.8, 6),
                                     lying(1, 0),
                                 });
    // The order matters to recipes whose movement has no motion of its name: they fall back on
    // "idle", or on "ready" if they ask for "once", as these are the first of their kind. "ready"
    // ends in the stance that "ready_a" starts from.
    return {
        idle(),
        run(),
        throughStances(once("ready", 8), {{0}, onGuard(0.6, 5), onGuard(1, 3)}),
        withAura(throughStances(looping("ready_a", 20), {onGuard(0, 3), onGuard(0.5, 6), onGuard(1, 3)}),
                 {{.scale = 0.85, .alpha = 0.45}, {.t = 0.5, .alpha = 0.8}, {.t = 1, .scale = 0.85, .alpha = 0.45}}),
        attack(handling),
        magic(),
        skill(),
        hurt(),
        win(),
        std::move(lose),
        throughStances(looping("loseidle", 60), {lying(0, 0), lying(0.5, 1.5), lying(1, 0)}),
    };
}

// The shadow slides under the body and shrinks while that is in the air.
void castShadow(Rig& rig) {
    // Needs a "body" track in every motion, as at() throws without one. At a height of 44 the
    // shadow shrinks to about 0.63, while a body below the ground leaves it at full size. A body
    // turned by more than 45 counts as fallen, and its shadow stays in the middle.
    for (Motion& motion : rig.motions) {
        for (const Key& body : motion.tracks.at("body")) {
            const double lift = std::max(body.y, 0.0);
            const bool fallen = body.angle > 45;
            motion.tracks["shadow"].push_back(
                {.t = body.t, .x = fallen ? 0 : body.x, .scale = 1 - lift / 120, .ease = body.ease});
        }
    }
}

Rig fitted(Rig rig, const Value& recipe, double height, std::string_view usualFacing) {
    // Comes before resizing and mirroring, because its limits are in the units that the figures
    // are drawn in. The shadow is then resized and mirrored along with the rest.
    castShadow(rig);
    // Only the height of the "size" setting counts: 250 makes a hero twice as large.
    rig.resize(sizeOf(recipe, {height, height}).y / height);
    const std::string facing = recipe.text("facing", usualFacing);
    if (facing != "left" && facing != "right") recipe.fail("facing is left or right");
    if (facing == "left") rig.mirror();
    return rig;
}

}  // namespace

Rig heroRig(const Value& recipe) {
    const std::string tone = toneOf(recipe);
    const std::string weapon = recipe.text("weapon", "");
    Rig rig;
    // Shadow and aura do not hang on the body, so they do not turn with it; their own tracks move
    // them. Other parts follow their parent, as the hat does the head and the weapon the arm.
    rig.parts.push_back({"shadow", pieces::shadow({78, 20})});
    rig.addFleeting("aura", pieces::halo(tone, {150, 160}), {0, 60});
    rig.parts.push_back({"cape", pieces::cape(tone), "body", {-3, 38}, -8});
    rig.parts.push_back({"leadLeg", pieces::leg(), "body", {9, 2}});
    rig.parts.push_back({"rearLeg", pieces::leg(), "body", {-9, 2}});
    rig.parts.push_back({"arm", pieces::arm(tone), "body", {15, 30}, kArmAtRest});
    rig.parts.push_back({"body", pieces::tunic(tone), "", {0, 22}});
    rig.parts.push_back({"offArm", pieces::arm(tone), "body", {-15, 30}, -24});
    rig.parts.push_back({"head", pieces::head(recipe.at("emoji").text(), 70), "body", {1, 37}});
    if (const std::string hat = recipe.text("hat", ""); !hat.empty()) {
        rig.parts.push_back({"hat", pieces::emoji(hat, 46), "head", {-2, 62}, 8});
    }
    if (!weapon.empty()) rig.parts.push_back(weaponPart(weapon));
    if (const std::string offhand = recipe.text("offhand", ""); !offhand.empty()) {
        rig.parts.push_back({"offhand", pieces::emoji(offhand, 38), "offArm", {1, -18}, 24});
    }

    // An angle of 80 is beyond the limit of 45 in castShadow, so the hero's shadow returns to the
    // middle when he falls.
    const Stance onItsBack{0, {.x = 30, .angle = 80}, -25, 15, 6, 12, -105};
    rig.motions = figureMotions(weapon.empty() ? Handling::Swung : gripOf(weapon).handling, onItsBack);
    // Children do not follow their parent's scale, so a squashed tunic would part from the limbs.
    for (Motion& motion : rig.motions) {
        // The shared motions squash the body for creatures, which consist of a single part, and
        // keep that there.
        for (Key& key : motion.tracks.at("body")) key.wide = key.tall = 1;
    }
    return fitted(std::move(rig), recipe, kHeroHeight, "right");
}

Rig creatureRig(const Value& recipe) {
    Rig rig;
    rig.parts.push_back({"shadow", pieces::shadow({100, 24})});
    rig.addFleeting("aura", pieces::halo(recipe.text("tone", "red"), {160, 160}), {0, 55});
    // Animal emoji look to the left.
    const PartPicture body = pieces::emoji(recipe.at("emoji").text(), kCreatureHeight).pivotedAt(0.5, 0.9).flipped();
    rig.parts.push_back({"body", body, "", {0, 6}});
    // A fallen creature sinks to about half its height and fades a little. Turned by just 10, it
    // does not count as fallen for its shadow, which follows it to -6.
    rig.motions = figureMotions(Handling::Swung, {0, {.x = -6, .angle = 10, .wide = 1.12, .tall = 0.55, .alpha = 0.7}});
    return fitted(std::move(rig), recipe, kCreatureHeight, "left");
}

Rig chestRig(const Value& recipe) {
    constexpr double kWidth = 76;
    const std::string tone = recipe.text("tone", "wood");
    Rig rig;
    rig.parts.push_back({"shadow", pieces::shadow({96, 22})});
    // A fleeting part, and "idle" has no track for it, so the light shows only while the chest
    // opens or closes.
    rig.addFleeting("light", pieces::rays("gold", 150), {0, 46});
    rig.parts.push_back({"box", pieces::chestBox(tone), "", {0, -2}});
    rig.parts.push_back({"lid", pieces::chestLid(tone), "box", {-35, 37}});

    // "open" swings the lid past this pose to 76 before it settles here, and "close" starts from
    // the same 62. The light is handed over likewise at an angle of 40, so change both motions
    // together.
    const Key opened{.t = 1, .y = 2, .angle = 62};
    rig.motions = {
        looping(
            "idle", 50,
            {{"box", {{}, {.t = 0.6}, {.t = 0.68, .y = 3, .angle = 4}, {.t = 0.76, .y = 3, .angle = -4}, {.t = 0.86}}},
             {"lid", {{}, {.t = 0.6}, {.t = 0.72, .angle = 6}, {.t = 0.86}}}}),
        once("open", 18,
             {{"box", {{}, {.t = 0.2, .y = -2}, {.t = 0.45, .y = 9}, {.t = 0.75}}},
              {"lid", {{}, {.t = 0.2, .ease = Ease::Out}, {.t = 0.6, .y = 2, .angle = 76}, opened}},
              {"light", {{.scale = 0.2, .alpha = 0}, {.t = 0.2, .scale = 0.2, .alpha = 0}, {.t = 1, .angle = 40}}}}),
        once("close", 10,
             {{"lid", {{.y = 2, .angle = 62, .ease = Ease::In}, {.t = 0.6}, {.t = 0.8, .angle = 6}, {.t = 1}}},
              {"light", {{.angle = 40}, {.t = 0.6, .angle = 55, .scale = 0.3, .alpha = 0}}}}),
    };
    // Here the width of the "size" setting counts, unlike for figures: 152 makes the chest twice
    // as large.
    rig.resize(sizeOf(recipe, {kWidth, kWidth}).x / kWidth);
    return rig;
}

}  // namespace kavo::packer
