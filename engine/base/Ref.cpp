#include "base/Ref.h"

namespace kavo {

// Shared by an object and those who watch it; the last of them deletes it.
struct LifeRecord {
    int holders = 1;
    bool alive = true;
};

namespace {

// The count of an object under destruction. References that its destructors take and drop never bring it to zero.
constexpr int kDying = 1 << 30;

void letGo(LifeRecord* record) {
    if (record && --record->holders == 0) delete record;
}

}  // namespace

Object::~Object() {
    if (m_life) m_life->alive = false;
    letGo(m_life);
}

void Object::release() const {
    if (--m_references > 0) return;
    m_references = kDying;
    if (m_life) m_life->alive = false;
    delete this;
}

LifeWatch::LifeWatch(const Object* object) {
    if (!object || object->m_references >= kDying) return;
    if (!object->m_life) object->m_life = new LifeRecord;
    m_record = object->m_life;
    ++m_record->holders;
}

LifeWatch::LifeWatch(const LifeWatch& other) : m_record(other.m_record) {
    if (m_record) ++m_record->holders;
}

LifeWatch& LifeWatch::operator=(LifeWatch other) noexcept {
    std::swap(m_record, other.m_record);
    return *this;
}

LifeWatch::~LifeWatch() {
    letGo(m_record);
}

bool LifeWatch::alive() const {
    return m_record && m_record->alive;
}

}  // namespace kavo
