// The small picture of what breaks a layer of a shield: a job's card or a hero's icon, with the combo it asks for.
#pragma once

#include "render/Sprite.h"

namespace kavo {

struct ShieldDetail;

class CShieldIcon : public Sprite {
public:
    // Null when the subject is neither a job nor a hero's unit id.
    static Ref<CShieldIcon> create(unsigned subject, unsigned combo);
    // Of the layer's first condition; null when it has none.
    static Ref<CShieldIcon> create(const ShieldDetail& layer);

    bool init(unsigned subject, unsigned combo);

private:
    void InitWithCombo(unsigned combo);
};

}  // namespace kavo
