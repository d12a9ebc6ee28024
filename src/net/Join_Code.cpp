// Codes from libsodium's random source, keys from its memory-hard password hash: one
// overheard datagram lets anyone try codes offline, and 26^6 of them should take months.
#include "net/Join_Code.h"

#include <sodium.h>

namespace orbivar::net {

namespace {

bool sodium_ready() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

bool is_code_character(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string make_join_code() {
  // randombytes works even where the rest of libsodium would not start.
  sodium_ready();
  std::string code(Join_Code_Letters, 'A');
  for (char& letter : code) letter = static_cast<char>('A' + randombytes_uniform(26));
  return code;
}

std::optional<std::string> parse_join_code(std::string_view text, std::string& error) {
  std::string code;
  for (char c : text) code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  bool valid = code.size() >= Min_Join_Code_Length && code.size() <= Max_Join_Code_Length;
  for (char c : code) valid = valid && is_code_character(c);
  if (!valid) {
    error = "'" + std::string(text) + "' is not a join code (" + std::to_string(Min_Join_Code_Length) + " to " +
            std::to_string(Max_Join_Code_Length) + " letters or digits)";
    return std::nullopt;
  }
  return code;
}

std::optional<Link_Key> derive_link_key(std::string_view code) {
  if (!sodium_ready()) return std::nullopt;
  // Both ends must derive the same key, so the salt is fixed: it keeps these keys apart
  // from any other use of the same hash.
  static constexpr unsigned char Salt[crypto_pwhash_SALTBYTES] = {'o', 'r', 'b', 'i', 'v', 'a', 'r', ' ',
                                                                  'j', 'o', 'i', 'n', ' ', 'v', '1', '.'};
  constexpr unsigned long long Passes = 2;
  constexpr std::size_t Memory_Bytes = 16u << 20;
  Link_Key key{};
  // The empty code's view may hold no pointer at all, which the hash may not be given.
  const char* password = code.empty() ? "" : code.data();
  if (crypto_pwhash(key.data(), key.size(), password, code.size(), Salt, Passes, Memory_Bytes,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    return std::nullopt;  // out of memory
  return key;
}

}  // namespace orbivar::net
