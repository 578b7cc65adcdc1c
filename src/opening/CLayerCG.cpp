/*
 * Plays the opening movie from a stack of stage effects, first as a preview behind the loading
 * picture and then for real. Once CanPlayCG has set the flag, update() counts two seconds, hides
 * the picture and restarts all stages together with the movie's music. The end of the last stage
 * and the skip button both lead to leave(), which asks the owning state to go on.
 */
#include "opening/CLayerCG.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "audio/Audio.h"
#include "core/SoundSwitches.h"
#include "core/state/LoadingPictures.h"
#include "opening/CStateCG.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

// From back to front. The movie is over when the last one is.
constexpr std::string_view kStages[] = {
    "stage_1_0", "stage_1_1", "stage_1_2", "stage_2_0", "stage_2_1", "stage_2_2", "stage_2_3", "stage_3_0",
    "stage_3_1", "stage_4",   "stage_5_0", "stage_5_1", "stage_6_0", "stage_6_1", "stage_7_0", "stage_7_1",
};
// The sixteen stages take z 1 to 16, so the skip button at 100 lies above them and the loading
// picture at 1000 above both.
constexpr int kMenuZ = 100;
constexpr int kLoadingZ = 1000;
constexpr float kPreviewSeconds = 2;

}  // namespace

CLayerCG::~CLayerCG() {
    // Runs however the movie ended, so the menu music replaces the movie's after a skip too.
    if (g_BGMSwitch) audio::playMusic("music/menu_bgm.mp3", true);
}

bool CLayerCG::init() {
    if (!initWithColor({0, 0, 0, 255}) || !initAnimLayer("LayerCG")) return false;
    addSkipButton();
    for (int z = 1; const std::string_view name : kStages) initCGAnim(name, z++);
    scheduleUpdate();
    PlayPreViewMovie();
    return true;
}

void CLayerCG::addSkipButton() {
    MenuItem* skip =
        addButton(addMenu(this, kMenuZ), "combatcg/tiaoguo.png", {.at = {420, 770}, .z = 90}, [this] { SkipClick(); });
    skip->setBtnType(MenuItem::kSwapImage);
    // One pulse takes 1.5 + 1.5 + 0.5 = 3.5 seconds.
    skip->runAction(
        act::repeatForever(act::sequence({act::fadeTo(1.5f, 64), act::fadeTo(1.5f, 255), act::delay(0.5f)})));
}

void CLayerCG::initCGAnim(std::string_view name, int z) {
    // Order matters: callback_anim takes the last element for the stage that ends the movie.
    m_pStage.push_back(addEffect(name, {.at = {0, kDesignSize.height}, .z = z}));
}

void CLayerCG::restartStages() {
    for (CEffect* stage : m_pStage) {
        // A stage may still be in its preview run, so it is stopped before it starts again.
        stage->stop();
        stage->showOnce();
    }
}

// Runs unseen behind the loading picture, so that the movie itself starts without a stutter.
void CLayerCG::PlayPreViewMovie() {
    restartStages();
    m_pLoading = addSprite(this, kMainLoadingPicture, {.at = kDesignSize.center(), .z = kLoadingZ});
}

void CLayerCG::PlayCGMovie() {
    m_pLoading->setVisible(false);
    restartStages();
    if (g_BGMSwitch) audio::playMusic("music/cg_sound.mp3", false);
}

void CLayerCG::update(float dt) {
    ILayer::update(dt);
    // Time before CanPlayCG doesn't count. With frames of 0.5 seconds, the fourth one after it
    // starts the movie.
    if (!m_bCanPlay) return;
    m_fElapsed += dt;
    if (m_fElapsed < kPreviewSeconds) return;
    // Clearing the flag makes the movie start once per CanPlayCG call.
    m_bCanPlay = false;
    m_fElapsed = 0;
    PlayCGMovie();
}

void CLayerCG::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (!CAnim::isComplete(type)) return;
    anim->setVisible(false);
    if (anim == m_pStage.back()) leave();
}

void CLayerCG::SkipClick() {
    audio::pauseAllEffects();
    leave();
}

void CLayerCG::leave() {
    // With no owner, or one of another type, the cast gives null and nothing happens.
    if (auto* state = dynamic_cast<CStateCG*>(m_pOwnerState.get())) state->NextState();
}

}  // namespace kavo
