// The opening movie ("CG"): sixteen stage animations that all start together and each know when to appear.
#pragma once

#include "ui/ILayer.h"

namespace kavo {

class CLayerCG : public ILayer {
public:
    static Ref<CLayerCG> create() { return makeInitialized<CLayerCG>(); }
    ~CLayerCG() override;
    bool init();

    // The movie starts two seconds from now.
    void CanPlayCG() { m_bCanPlay = true; }

    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void addSkipButton();
    void initCGAnim(std::string_view name, int z);
    void restartStages();
    void PlayPreViewMovie();
    void PlayCGMovie();
    void SkipClick();
    void leave();

    Node* m_pLoading = nullptr;
    std::vector<CEffect*> m_pStage;
    bool m_bCanPlay = false;
    float m_fElapsed = 0;
};

}  // namespace kavo
