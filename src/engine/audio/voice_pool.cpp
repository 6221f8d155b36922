/*
 * Hands voice indices to the loudest requests and remembers the holders between calls in holders_,
 * where an empty slot is a free voice. A frame's assignment picks winners, matches them to voices
 * by key, and only then fills the gaps. Releasing an owner empties its slots between assignments.
 */
#include "engine/audio/voice_pool.h"

#include <algorithm>
#include <numeric>

namespace engine {

int VoicePool::inUse() const {
  return static_cast<int>(std::count_if(holders_.begin(), holders_.end(),
                                        [](const auto& holder) { return holder.has_value(); }));
}

std::vector<int> VoicePool::release(const void* owner) {
  std::vector<int> freed;
  for (std::size_t voice = 0; voice < holders_.size(); ++voice) {
    if (holders_[voice] && holders_[voice]->owner == owner) {
      holders_[voice].reset();
      freed.push_back(static_cast<int>(voice));
    }
  }
  return freed;
}

VoicePool::Result VoicePool::assign(const std::vector<Request>& requests) {
  Result result;
  result.voiceOf.assign(requests.size(), -1);
  result.fresh.assign(requests.size(), false);

  // The loudest requests win; among equals, the earlier one.
  std::vector<std::size_t> order(requests.size());
  std::iota(order.begin(), order.end(), 0);
  // Indices are sorted, so results keep request order: with two voices and loudness 0.2, 0.9, 0,
  // 0.9, requests 1 and 3 win.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return requests[a].loudness > requests[b].loudness;
  });
  std::vector<std::size_t> chosen;
  for (std::size_t index : order) {
    if (chosen.size() == holders_.size() || requests[index].loudness <= 0) {
      break;
    }
    chosen.push_back(index);
  }

  // Winners that already hold a voice keep it; every other voice is freed.
  for (std::size_t voice = 0; voice < holders_.size(); ++voice) {
    if (!holders_[voice]) {
      continue;
    }
    auto kept = std::find_if(chosen.begin(), chosen.end(), [&](std::size_t index) {
      return requests[index].key == *holders_[voice];
    });
    if (kept != chosen.end()) {
      result.voiceOf[*kept] = static_cast<int>(voice);
    } else {
      // The voice may be handed out again below, so one result can list it as freed and as fresh.
      holders_[voice].reset();
      result.freed.push_back(static_cast<int>(voice));
    }
  }

  // The rest of the winners take free voices.
  std::size_t nextFree = 0;
  for (std::size_t index : chosen) {
    if (result.voiceOf[index] >= 0) {
      continue;
    }
    // With distinct keys, winners never outnumber voices and losers are already freed, so a free
    // slot turns up before the end.
    while (holders_[nextFree]) {
      ++nextFree;
    }
    holders_[nextFree] = requests[index].key;
    result.voiceOf[index] = static_cast<int>(nextFree);
    result.fresh[index] = true;
  }
  return result;
}

}  // namespace engine
