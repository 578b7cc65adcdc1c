// The payments that the store has reported and the client has not yet asked the server to confirm.
#pragma once

#include <vector>

#include "server/Archive.h"

namespace kavo::server {

struct PendingPayments {
    static constexpr const char* kName = "payments";
    // Rows of the recharge table, oldest first.
    std::vector<int> rows;
};

inline void describe(Archive& archive, PendingPayments& payments) {
    archive("rows", payments.rows);
}

}  // namespace kavo::server
