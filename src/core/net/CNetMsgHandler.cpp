#include "core/net/CNetMsgHandler.h"

#include <utility>

#include "base/Clock.h"
#include "core/net/DeviceId.h"
#include "core/net/Link.h"
#include "core/net/LinkReader.h"
#include "core/net/MessageIds.h"

namespace kavo {
namespace {

// The connection key is every 32nd byte of the hello reply, from the sixth on.
constexpr std::size_t kFirstKeyByte = 5;
constexpr std::size_t kKeyByteStride = 32;

// A re-login that was refused or never answered must not hold messages back for ever.
constexpr std::int64_t kReloginSeconds = 10;

}  // namespace

std::unique_ptr<CNetMsgHandler> g_pNetMsgHandler;

CNetMsgHandler::CNetMsgHandler(Dispatch dispatch, const CipherKey& initialKey)
    : m_dispatch(std::move(dispatch)), m_initialKey(initialKey), m_reader(std::make_unique<LinkReader>()) {}

CNetMsgHandler::~CNetMsgHandler() = default;

void CNetMsgHandler::StartNetWork() {
    m_reader->start();
}

void CNetMsgHandler::uninit() {
    m_reader->stop();
}

bool CNetMsgHandler::connect(const std::string& host, std::uint16_t port, bool resolve) {
    disconnect();
    m_address = resolve ? ODSocket::DnsParse(host) : host;
    m_port = port;
    auto link = std::make_shared<Link>(m_address, m_port, m_initialKey);
    if (!link->isUp()) return false;
    m_reader->follow(std::move(link));
    return true;
}

void CNetMsgHandler::Init(const std::string& host, std::uint16_t port, bool resolve) {
    if (connect(host, port, resolve)) SendLoginMsg(Packet(msg::Hello));
}

void CNetMsgHandler::RegisterInit(const std::string& host, std::uint16_t port, bool resolve, const std::string& name,
                                  const std::string& password, bool quick) {
    if (!connect(host, port, resolve)) return;
    Packet request(quick ? msg::QuickRegister : msg::Register);
    if (!quick) request << name << password;
    SendLoginMsg(request << getMobileId());
}

void CNetMsgHandler::takeConnectionKey(Packet& helloReply) {
    CipherKey key;
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = helloReply.rewind().skip(kFirstKeyByte + i * kKeyByteStride).readU8();
    }
    if (const auto link = m_reader->link()) link->setKey(key);
}

void CNetMsgHandler::disconnect() {
    if (const auto link = m_reader->link()) link->close();
}

void CNetMsgHandler::markLinkLost() {
    if (const auto link = m_reader->link()) link->markLost();
}

bool CNetMsgHandler::isConnected() const {
    const auto link = m_reader->link();
    return link && link->isUp();
}

bool CNetMsgHandler::isLoggingInAgain() const {
    return m_holding && isConnected() && wallclock::seconds() - m_reconnectedAt < kReloginSeconds;
}

void CNetMsgHandler::SendMsg(Packet packet) {
    if (isConnected() && !m_holding) {
        m_reader->link()->send(std::move(packet));
        return;
    }
    if (!isLoggingInAgain()) {
        Init(m_address, m_port, false);
        m_reconnectedAt = wallclock::seconds();
    }
    m_held = std::move(packet);
    m_holding = true;
}

void CNetMsgHandler::SendLoginMsg(Packet packet) {
    if (isConnected()) m_reader->link()->send(std::move(packet));
}

void CNetMsgHandler::SendMissMsg() {
    if (m_holding.exchange(false)) SendMsg(std::exchange(m_held, {}));
}

void CNetMsgHandler::NetCheck() {
    if (!m_dispatchEnabled) return;
    for (Packet& message : m_reader->takeQueue()) m_dispatch(message);
}

CNetMsgHandler::Traffic CNetMsgHandler::traffic() const {
    const auto link = m_reader->link();
    if (!link) return {};
    return {link->isUp(), link->localPort(), link->sentCount(), m_reader->receivedCount()};
}

}  // namespace kavo
