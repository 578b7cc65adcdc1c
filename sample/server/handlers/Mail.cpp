// Claiming and deleting mails.
#include <algorithm>

#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Finds mails by id in the account, and grants their rewards or erases them. The read flag doubles
// as the mark of a claim, so a mail pays once.
enum Result { kDone = 0, kCannotClaim = 3 };

void onClaim(Context& context, Packet& request) {
    std::vector<ccMailInstance>& mails = context.account.mails;
    const auto mail = std::ranges::find(mails, request.readU32(), &ccMailInstance::id);
    if (mail == mails.end() || mail->read) {
        context.reply().writeU8(kCannotClaim);
        return;
    }
    mail->read = true;
    // The rewards are copied, so granting them does not depend on the mail staying where it is.
    grantAndPush(context, std::vector(mail->rewards));
    context.reply().writeU8(kDone);
}

void onDelete(Context& context, Packet& request) {
    // An unknown id erases nothing and is still answered with kDone. Rewards not yet claimed go
    // with the mail.
    std::erase_if(context.account.mails,
                  [id = request.readU32()](const ccMailInstance& mail) { return mail.id == id; });
    context.reply().writeU8(kDone);
}

const Handlers kHandlers{{msg::ClaimMail, onClaim}, {msg::DeleteMail, onDelete}};

}  // namespace
}  // namespace kavo::server
