// What a returning player's client sends on its way from the login to the lobby.
#include "server/Handlers.h"

namespace kavo::server {
namespace {

const Handlers kHandlers{{msg::OpeningDone, acceptSilently}};

}  // namespace
}  // namespace kavo::server
