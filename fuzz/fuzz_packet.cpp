// Arbitrary bytes as netplay packets: the reader must refuse or decode them, whatever it
// accepts must write back to the same bytes, and a session fed them must stay whole. The same
// bytes as a datagram before ENet: the head reader stays inside them, a tag made for them
// matches them, and a note is read back only from its own bytes. The same bytes as a TURN
// relay's datagram: whatever the reader takes lies inside them, whatever is asked of it. A
// game handed over (the state in a handover, and the bytes themselves as one) is refused or
// taken whole.
#include <enet/enet.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/Handed_State.h"
#include "net/Datagram_Guard.h"
#include "net/Net_Packets.h"
#include "net/Rollback_Session.h"
#include "net/Stun_Message.h"

namespace {

using namespace orbivar::net;

// The least game that still notices a load from an empty slot or a tick out of order.
class Counter_Game final : public Rollback_Game {
 public:
  void save_state(int slot) override { slots_.at(static_cast<std::size_t>(slot)) = {ticks_, sum_, true}; }
  void load_state(int slot) override {
    const Saved& saved = slots_.at(static_cast<std::size_t>(slot));
    if (!saved.used) std::abort();
    ticks_ = saved.ticks;
    sum_ = saved.sum;
  }
  void advance_tick(const std::array<Net_Input, 2>& inputs, bool) override {
    ++ticks_;
    sum_ = sum_ * 31 + inputs[0] + 7u * inputs[1];
  }
  std::uint64_t state_hash() const override { return sum_ ^ (std::uint64_t{ticks_} << 40); }

 private:
  struct Saved {
    std::uint32_t ticks = 0;
    std::uint64_t sum = 0;
    bool used = false;
  };
  std::vector<Saved> slots_ = std::vector<Saved>(Rollback_Session::slot_count());
  std::uint32_t ticks_ = 0;
  std::uint64_t sum_ = 0;
};

class Null_Sink final : public Packet_Sink {
 public:
  void send_reliable(std::span<const std::uint8_t>) override {}
  void send_unreliable(std::span<const std::uint8_t> bytes) override {
    if (!read_packet(bytes).packet) std::abort();  // what we send, we must be able to read
  }
};

void screen_datagram(std::span<const std::uint8_t> bytes) {
  static const Link_Key key = *derive_link_key("ORBIT7");
  if (const auto note = read_refusal_note(bytes)) {
    const auto again = write_refusal_note(note->why, note->connect_id);
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
  }
  const auto head = read_datagram_head(bytes);
  if (!head) return;
  if (head->tag_at + 4 > bytes.size() || head->peer_id > No_Peer_Id) std::abort();
  if (read_refusal_note(bytes) && (bytes[0] & 0x40) == 0) std::abort();  // a note never passes for a game's
  std::vector<std::uint8_t> tagged(bytes.begin(), bytes.end());
  const auto tag = datagram_tag(key, tagged, head->tag_at, 0);
  std::copy(tag.begin(), tag.end(), tagged.begin() + static_cast<std::ptrdiff_t>(head->tag_at));
  // A tag is promised only for what ENet can send: anything longer is refused whatever it carries.
  if (bytes.size() <= ENET_PROTOCOL_MAXIMUM_MTU && !tag_matches(key, tagged, *head, 0)) std::abort();
}

bool inside(std::span<const std::uint8_t> part, std::span<const std::uint8_t> whole) {
  return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void read_as_relay(std::span<const std::uint8_t> bytes) {
  static const Stun_Key key = long_term_key("player", "orbivar.test", "letmein");
  if (const auto frame = read_channel_data(bytes)) {
    if (!inside(frame->data, bytes) || frame->channel < First_Channel || frame->channel > Last_Channel) std::abort();
    // A frame's first bits are never a STUN message's.
    if (read_stun(bytes)) std::abort();
  }
  const auto message = read_stun(bytes);
  if (!message) return;
  if (!inside(message->bytes, bytes) || message->bytes.size() % 4 != 0) std::abort();
  for (const Stun_Attribute& attribute : message->attributes)
    if (!inside(attribute.value, message->bytes) || attribute.at + 4 + attribute.value.size() > message->bytes.size())
      std::abort();
  (void)message->integrity_matches(key);
  (void)message->xor_address(stun_attribute::Xor_Peer_Address);
  (void)message->u32(stun_attribute::Lifetime);
  if (const auto error = message->error(); error && (error->first < 300 || error->first > 699)) std::abort();
}

// A game of three types on the design playfield: what a state handed over must fit.
void take_handed_state(std::span<const std::uint8_t> bytes, std::uint64_t hash) {
  static const orbivar::Handed_State_Limits limits = [] {
    orbivar::Handed_State_Limits l{.type_count = 3, .playfield_width = 640, .playfield_height = 480};
    l.frames[1] = l.frames[2] = l.frames[3] = 6;
    return l;
  }();
  static auto slot = std::make_unique<orbivar::Game_State_Slot>();
  std::string why;
  if (orbivar::Unpack_State(bytes, hash, limits, *slot, why)) {
    // Taken: it is the game its digest names, and it goes back out as the same bytes' game.
    if (orbivar::Hash_Slot(*slot) != hash || slot->engine.sprite_count > orbivar::Max_Sprites_On_Screen) std::abort();
  } else if (why.empty()) {
    std::abort();  // a refusal names its reason
  }
  // The same bytes as a handover framed with the holds under way.
  std::vector<orbivar::Handed_Hold> holds;
  why.clear();
  if (orbivar::Unpack_Handover(bytes, hash, limits, *slot, holds, why)) {
    if (Hash_Slot(*slot) != hash || holds.size() > 2) std::abort();
    for (const orbivar::Handed_Hold& hold : holds)
      if ((hold.player != 1 && hold.player != 2) || hold.at_start->engine.sprite_count > orbivar::Max_Sprites_On_Screen)
        std::abort();
  } else if (why.empty()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  screen_datagram(bytes);
  read_as_relay(bytes);
  const Read_Result read = read_packet(bytes);
  if (read.packet) {
    const std::vector<std::uint8_t> written = write_packet(*read.packet);
    if (written.size() != size || !std::equal(written.begin(), written.end(), bytes.begin())) std::abort();
  } else if (read.fault == Packet_Fault::None) {
    std::abort();  // a refusal names its fault
  }
  if (read.packet)
    if (const auto* handover = std::get_if<Handover_Packet>(&*read.packet))
      take_handed_state(handover->state, handover->hash);
  take_handed_state(bytes, size >= 8 ? std::uint64_t{data[0]} << 56 | data[size - 1] : 0);

  // The same bytes as a hostile peer's stream mid-game: each packet after a length byte.
  Counter_Game game;
  Null_Sink sink;
  Rollback_Session session(game, sink, Session_Config{});
  for (std::size_t at = 0; at < size;) {
    const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
    session.receive(bytes.subspan(at + 1, length));
    session.tick(static_cast<Net_Input>(at));
    at += 1 + length;
  }
  if (session.stats().longest_rollback > 8) std::abort();
  return 0;
}
