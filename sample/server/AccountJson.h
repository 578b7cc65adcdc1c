// An account as the accounts file holds it, and the records in it, which a feature's own state may hold too.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Account.h"

namespace kavo::server {

void to_json(nlohmann::json& node, const Account& account);
void from_json(const nlohmann::json& node, Account& account);

void describe(Archive& archive, GrowingValue& attribute);
void describe(Archive& archive, ObjectUnitInfo& unit);
void describe(Archive& archive, serverWeaponInfo& weapon);
void describe(Archive& archive, StoneInfo& stone);
void describe(Archive& archive, ccItemInstance& item);
void describe(Archive& archive, mailType& reward);
void describe(Archive& archive, ccMailInstance& mail);

}  // namespace kavo::server
