// The mushroom game: a medicine makes a field of mushrooms grow, which are picked as food for the summon beasts.
#pragma once

#include "ui/LayerDlg.h"
#include "world/mushroom/MushroomField.h"

namespace kavo {

class CLayerMushroom : public LayerDlg {
public:
    enum Tag {
        kFirstStockLabel = 4003,
        kCountdownFrame = 4007,
        kCountdown = 4008,
        kFinishButton = 4009,
        kFirstMedicineButton = 4015,
        kReturnButton = 4019,
        kFirstMedicineCount = 4020,
    };

    // The opener hands it to `CMushroomMgr`, which calls the handlers below.
    static Ref<CLayerMushroom> create() { return makeInitialized<CLayerMushroom>(); }
    bool init();

    void onMushroomInfo(Packet& packet);
    void onMushroomBegin(Packet& packet);
    void onMushroomPick(Packet& packet);
    void onMushroomFinish(Packet& packet);
    // These show the stock of mushrooms, and that of medicines.
    void onMushroomBag();
    void onMedicine();

    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void buildField();
    void setCountdown(double seconds);
    void pickObj(const PickReply& reply);
    void onMedicineClick(std::uint32_t medicineId);

    MushroomField m_field;
    double m_countdown = 0;
    float m_backgroundSoundIn = 0;
};

}  // namespace kavo
