/*
 * Connects two players over ENet and admits one caller who sends the right code. The invited side
 * sends its code from greet(); the inviter keeps callers in a map until hear() gets that code,
 * answers with WELCOME and makes the caller `other`. From then on text from `other` becomes
 * messages, and lose() turns the end of the line into an arrival. Events are handled inside
 * receive(), which must be called regularly, because it services the host without waiting.
 */
#include "hosts/native/EnetLink.hpp"

#include <enet/enet.h>

#include <map>
#include <random>
#include <stdexcept>

namespace rampiro::native {

namespace {

using Arrival = PeerLink::Arrival;

constexpr std::size_t MOST_CALLERS = 8;
constexpr std::size_t LARGEST_MESSAGE = 4096;
constexpr std::size_t MOST_WAITING_BYTES = 256 * LARGEST_MESSAGE;
// Bounds the work of one receive() when many events bring no arrival.
constexpr int MOST_EVENTS_A_TURN = 64;

// Milliseconds.
constexpr enet_uint32 TIME_TO_GIVE_THE_CODE = 5000;
constexpr enet_uint32 SHORTEST_FATAL_SILENCE = 4000;
constexpr enet_uint32 LONGEST_SILENCE = 7000;

/// The inviter's first message.
constexpr std::string_view WELCOME = "welcome";

// Reasons for hanging up. A line that falls silent gives none.
constexpr enet_uint32 REFUSED = 1;
constexpr enet_uint32 GOODBYE = 2;

struct Library {
    Library() { enet_initialize(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { enet_deinitialize(); }
};

ENetAddress addressOf(const Endpoint& endpoint) {
    ENetAddress address{ENET_HOST_ANY, endpoint.port};
    if (!endpoint.host.empty() && enet_address_set_host(&address, endpoint.host.c_str()) != 0) {
        throw std::runtime_error("Cannot find the machine " + endpoint.host);
    }
    return address;
}

void sendTo(ENetPeer& peer, std::string_view message) {
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes over the packet only when it is queued, so after a failure it must be destroyed
    // here.
    if (enet_peer_send(&peer, 0, packet) != 0) {
        enet_packet_destroy(packet);
    }
    // Sends now instead of at the next enet_host_service().
    enet_host_flush(peer.host);
}

std::string takeText(ENetPacket* packet) {
    // A received packet belongs to the receiver; it is destroyed once its text has been copied.
    const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> owned(packet, enet_packet_destroy);
    return {packet->data, packet->data + packet->dataLength};
}

} // namespace

struct EnetLink::Session {
    std::optional<Arrival> take(const ENetEvent& event) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: greet(*event.peer); break;
        case ENET_EVENT_TYPE_RECEIVE: return hear(*event.peer, takeText(event.packet));
        case ENET_EVENT_TYPE_DISCONNECT: return lose(*event.peer, event.data);
        case ENET_EVENT_TYPE_NONE: break;
        }
        return std::nullopt;
    }

    void greet(ENetPeer& peer) {
        // On the listening side `inviter` is null, so each connection there is timed as a caller.
        if (&peer == inviter) {
            sendTo(peer, code);
        } else {
            callers[&peer] = enet_time_get();
        }
    }

    std::optional<Arrival> hear(ENetPeer& peer, std::string text) {
        if (&peer == other) {
            return Arrival{Arrival::Kind::Message, std::move(text)};
        }
        // Erased at the first text, right or wrong, so a caller has one try for each connection.
        const bool isCaller = callers.erase(&peer) > 0;
        // The invited side accepts only WELCOME from the peer it called; the inviter accepts only
        // its code from a waiting caller.
        const bool fits = inviter ? &peer == inviter && text == WELCOME : isCaller && text == code;
        // wasOpened stays true after the line has ended, so the code cannot open this link a
        // second time.
        if (wasOpened || !fits) {
            enet_peer_disconnect(&peer, REFUSED);
            return std::nullopt;
        }

        if (isCaller) {
            sendTo(peer, WELCOME);
        }
        other = &peer;
        wasOpened = true;
        // The 0 keeps ENet's default limit. Unacknowledged reliable packets then end the line
        // after 4 seconds at the earliest and about 7 at the latest.
        enet_peer_timeout(other, 0, SHORTEST_FATAL_SILENCE, LONGEST_SILENCE);
        return Arrival{Arrival::Kind::Opened};
    }

    std::optional<Arrival> lose(ENetPeer& peer, enet_uint32 reason) {
        // ENet reuses a peer's place for later connections, so no old entry may stay behind.
        callers.erase(&peer);
        if (&peer == other) {
            other = nullptr;
            // GOODBYE comes from the other side's destructor. A line that timed out carries 0 and
            // is Lost.
            return Arrival{reason == GOODBYE ? Arrival::Kind::Closed : Arrival::Kind::Lost};
        }
        if (&peer == inviter && !wasOpened) {
            return Arrival{Arrival::Kind::Failed,
                           reason == REFUSED
                               ? "The invitation was refused: the code is wrong, or has been used"
                               : "Nobody answers at the invitation's address"};
        }
        return std::nullopt;
    }

    /// Silent callers would otherwise keep the friend's place.
    void dropSilentCallers() {
        std::erase_if(callers, [](const auto& caller) {
            // Unsigned subtraction stays right when the millisecond clock wraps round to 0.
            const bool silent = enet_time_get() - caller.second > TIME_TO_GIVE_THE_CODE;
            if (silent) {
                // This call raises no disconnect event on this side, so the entry is removed here
                // and not by lose().
                enet_peer_disconnect_now(caller.first, REFUSED);
            }
            return silent;
        });
    }

    // Declared first, so ENet starts before the host is made and stops after it is destroyed.
    Library library;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
    std::string code;
    std::map<ENetPeer*, enet_uint32> callers; ///< who have yet to give the code, and since when
    ENetPeer* inviter = nullptr;              ///< on the invited side
    ENetPeer* other = nullptr;                ///< while the line is open
    bool wasOpened = false;
};

std::string EnetLink::randomCode() {
    constexpr std::string_view UNMISTAKABLE = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    constexpr std::size_t LENGTH = 8;

    std::random_device device;
    // Both ends of the range can be picked, hence the minus one. 31 characters in 8 places make
    // about 853 billion codes.
    std::uniform_int_distribution<std::size_t> pick(0, UNMISTAKABLE.size() - 1);
    std::string code;
    while (code.size() < LENGTH) {
        code += UNMISTAKABLE[pick(device)];
    }
    return code;
}

EnetLink::EnetLink(Role role, const Endpoint& endpoint, std::string code)
    : _role(role), _session(std::make_unique<Session>()) {
    const ENetAddress address = addressOf(endpoint);
    const bool listens = role == Role::Inviter;
    auto& host = _session->host;
    // The invited side needs one place, for the inviter. The last arguments ask for one channel
    // and no bandwidth limits.
    host.reset(enet_host_create(listens ? &address : nullptr, listens ? MOST_CALLERS : 1, 1, 0, 0));
    if (!host) {
        throw std::runtime_error("Cannot open port " + std::to_string(endpoint.port));
    }
    // Holds for sending too: a longer message is refused by enet_peer_send() and dropped in
    // sendTo().
    host->maximumPacketSize = LARGEST_MESSAGE;
    host->maximumWaitingData = MOST_WAITING_BYTES;

    _session->code = std::move(code);
    if (!listens) {
        // Only begins to connect. receive() carries it on, and greet() sends the code once the
        // connection stands.
        _session->inviter = enet_host_connect(host.get(), &address, 1, 0);
    }
}

EnetLink::~EnetLink() {
    if (_session->other != nullptr) {
        // Sends the reason at once, since this host gets no further turn.
        enet_peer_disconnect_now(_session->other, GOODBYE);
    }
}

std::uint16_t EnetLink::port() const {
    return _session->host->address.port;
}

void EnetLink::send(const std::string& message) {
    if (_session->other != nullptr) {
        sendTo(*_session->other, message);
    }
}

std::optional<Arrival> EnetLink::receive() {
    _session->dropSilentCallers();
    ENetEvent event;
    for (int count = 0; count < MOST_EVENTS_A_TURN && enet_host_service(_session->host.get(), &event, 0) > 0;
         ++count) {
        // One call gives one arrival at most; further events wait for the next call.
        if (std::optional<Arrival> arrival = _session->take(event)) {
            return arrival;
        }
    }
    return std::nullopt;
}

} // namespace rampiro::native
