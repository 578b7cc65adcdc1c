// The requests and replies of the mushroom field.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kavo {

class Packet;

inline constexpr std::size_t kMushroomKinds = 4;
inline constexpr std::size_t kMushroomSpots = 20;

// The items that make mushrooms grow, from the weakest to the strongest.
inline constexpr std::array<std::uint32_t, 4> kMedicineIds{88899, 88898, 88897, 88896};

struct PlantedMushroom {
    std::uint8_t spot = 0;
    std::uint8_t kind = 0;
    std::uint32_t growthSeconds = 0;
};

enum class MedicineResult : std::uint8_t { Used = 0, FieldInUse = 1, NoneLeft = 2, NotAMedicine = 3, NoMoney = 4 };
enum class MedicineCurrency : std::uint8_t { Gold = 0, Crystals = 1 };
enum class RipenResult : std::uint8_t { Ripened = 0, NoMoney = 4 };

struct PickReply {
    enum class Result : std::uint8_t { Picked = 0, NoMushroom = 1, StockFull = 2 };

    bool isInRange() const;

    Result result{};
    std::uint8_t spot = 0;
    std::uint8_t kind = 0;
    std::uint32_t stock = 0;
};

Packet useMedicineRequest(std::uint32_t medicineId, int payment);
Packet pickMushroomRequest(std::size_t spot);

// Leaves out what has an unknown spot or kind.
std::vector<PlantedMushroom> readMushroomField(Packet& packet);
PickReply readPickReply(Packet& packet);

}  // namespace kavo
