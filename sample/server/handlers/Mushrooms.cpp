// The mushroom field. Paying in gold fills half of it, paying in crystals all.
#include <algorithm>

#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Money.h"
#include "server/player/MushroomStock.h"

namespace kavo::server {
namespace {

// Grows one kind of mushroom at a time in a field of numbered spots. A medicine sets the kind and
// plants the spots, each with its own time to ripen, and picking moves a ripe mushroom into the
// stock of that kind. A spot is in the map only while something grows there, so an empty map means
// a free field.
enum MedicineResult : std::uint8_t { kUsed, kFieldInUse, kNoneLeft, kNotAMedicine, kNoMoney };
enum PickResult : std::uint8_t { kPicked, kNoMushroom, kStockFull };
constexpr std::uint8_t kRipened = 0;

constexpr std::uint8_t kSpots = 20;
constexpr std::uint32_t kGoldPrice = 2000;
constexpr std::uint32_t kCrystalPrice = 400;
constexpr std::uint32_t kRipenPrice = 20;
constexpr std::uint32_t kLargestStock = 9999;

// The kind holds for every mushroom in the field, which is why it may only change while the field
// is empty.
struct Field {
    static constexpr const char* kName = "mushroomField";
    std::uint8_t kind = 0;
    std::map<std::uint8_t, std::int64_t> ripeAt;  // by spot
};

void describe(Archive& archive, Field& field) {
    archive("kind", field.kind)("ripeAt", field.ripeAt);
}

Field& fieldOf(Context& context) {
    return context.account.features.get<Field>();
}

auto& stockOf(Context& context) {
    return context.account.features.get<MushroomStock>().counts;
}

void onField(Context& context, Packet&) {
    const Field& field = fieldOf(context);
    context.reply().writeList<std::uint32_t>(field.ripeAt, [&](Packet& out, const auto& mushroom) {
        out.writeU8(mushroom.first)
            .writeU8(field.kind)
            .writeU32(std::max<std::int64_t>(mushroom.second - context.now, 0));
    });
}

MedicineResult useMedicine(Context& context, std::uint32_t medicine, bool inCrystals) {
    Account& account = context.account;
    Field& field = fieldOf(context);
    // The ids of the medicines count down from kFirstMedicine, so the id two below it gives kind
    // 2. An id above it wraps to a huge number, which the test against kKinds refuses before the
    // id is used to look up a count.
    const std::uint32_t kind = kFirstMedicine - medicine;
    if (!field.ripeAt.empty()) return kFieldInUse;
    if (kind >= MushroomStock::kKinds) return kNotAMedicine;
    if (account.itemCounts[medicine] == 0) return kNoneLeft;
    // Paying is the last test, so no refusal costs anything.
    if (!(inCrystals ? payCrystals(account, kCrystalPrice) : pay(account.gold, kGoldPrice))) return kNoMoney;

    context.push(msg::ItemCountChanged) << medicine << --account.itemCounts[medicine];
    field.kind = static_cast<std::uint8_t>(kind);
    // Gold plants spots 0, 2, 4 and so on to 18, ten in all; crystals plant all twenty.
    for (std::uint8_t spot = 0; spot < kSpots; spot += inCrystals ? 1 : 2) {
        field.ripeAt[spot] = context.now + context.random.between(60, 180);
    }
    return kUsed;
}

void onUseMedicine(Context& context, Packet& request) {
    const std::uint32_t medicine = request.readU32();
    const bool inCrystals = request.readBool();
    const MedicineResult result = useMedicine(context, medicine, inCrystals);
    // The balance is read after the attempt, in the currency that the player chose.
    context.reply() << result << inCrystals << (inCrystals ? context.account.crystals : context.account.gold);
}

void onPick(Context& context, Packet& request) {
    Field& field = fieldOf(context);
    const std::uint8_t spot = request.readU8();
    const auto mushroom = field.ripeAt.find(spot);
    // The remainder keeps the index within the stock whatever kind was loaded with the field.
    std::uint32_t& stock = stockOf(context)[field.kind % MushroomStock::kKinds];
    // The test for the end comes first, because there is no time to read for an empty spot.
    if (mushroom == field.ripeAt.end() || mushroom->second > context.now) {
        context.reply() << kNoMushroom;
    } else if (stock >= kLargestStock) {
        // The mushroom stays in the field, and can be picked once there is room.
        context.reply() << kStockFull;
    } else {
        field.ripeAt.erase(mushroom);
        // The iterator is no longer valid after the erasure, so the reply uses the spot from the
        // request.
        context.reply() << kPicked << spot << field.kind << ++stock;
    }
}

void onRipen(Context& context, Packet&) {
    // A refusal uses kNoMoney from MedicineResult, which differs from kRipened.
    if (!payCrystals(context.account, kRipenPrice)) {
        context.reply() << kNoMoney;
        return;
    }
    // A mushroom may be picked when its time is not after now, so setting it to now is enough.
    for (auto& [spot, ripeAt] : fieldOf(context).ripeAt) ripeAt = context.now;
    context.reply() << kRipened << context.account.crystals;
}

void onStock(Context& context, Packet&) {
    context.reply() << stockOf(context);
}

const Handlers kHandlers{
    {msg::MushroomField, onField}, {msg::MushroomUseMedicine, onUseMedicine},
    {msg::MushroomPick, onPick},   {msg::MushroomRipen, onRipen},
    {msg::MushroomStock, onStock},
};

}  // namespace
}  // namespace kavo::server
