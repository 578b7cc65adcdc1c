// What a client reports on its way from the login to the lobby.
#include "server/Account.h"
#include "server/Handlers.h"

namespace kavo::server {
namespace {

void onOpeningStep(Context& context, Packet& request) {
    request >> context.account.openingStep;
    context.push(msg::OpeningStep) << context.account.openingStep;
}

const Handlers kHandlers{{msg::ReportOpeningStep, onOpeningStep}, {msg::OpeningDone, acceptSilently}};

}  // namespace
}  // namespace kavo::server
