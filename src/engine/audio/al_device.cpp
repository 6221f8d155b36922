/*
 * Opens an OpenAL device and context, creates one source per voice and plays clips on them.
 * Starting a voice attaches the clip's buffer to its source, later calls adjust gain, pitch and
 * direction, and stopping detaches the buffer. Clips are uploaded on first use and shared between
 * voices through a cache that is thinned on request. The OpenAL calls act on the current context,
 * which is set on opening and cleared on destruction.
 */
#include "engine/audio/al_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <spdlog/spdlog.h>

#include <type_traits>

namespace engine {

// The header uses std::uint32_t to stay free of OpenAL types, and the vector of sources is passed
// straight to OpenAL, so the two types must match.
static_assert(std::is_same_v<ALuint, std::uint32_t>, "voice names are stored as ALuint");

namespace {

ALCdevice* asDevice(void* device) {
  return static_cast<ALCdevice*>(device);
}

// OpenAL listens facing -z with x right; the game looks down +z with x right.
void setDirection(ALuint source, const glm::vec3& direction) {
  // Straight ahead in the game, (0, 0, 1), becomes (0, 0, -1), which is ahead for OpenAL.
  alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
}

}  // namespace

std::unique_ptr<AlDevice> AlDevice::open(int voices) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    spdlog::info("no sound device; running silent");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // No AlDevice exists yet to clean up, so the failure path releases things by hand, the context
  // before its device.
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    spdlog::warn("sound device has no usable context; running silent");
    if (context != nullptr) {
      alcDestroyContext(context);
    }
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<AlDevice> result(new AlDevice());
  result->device_ = device;
  result->context_ = context;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  result->name_ = name != nullptr ? name : "";
  // We attenuate ourselves; OpenAL only pans.
  alDistanceModel(AL_NONE);
  // Reading the error also clears it, so a failure seen in the loop is the loop's own.
  alGetError();
  for (int i = 0; i < voices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      break;  // the device has fewer voices than asked: use what it gave
    }
    // Positions now count as offsets from the listener, so a direction can be passed as a
    // position.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    result->sources_.push_back(source);
  }
  result->playing_.resize(result->sources_.size());
  spdlog::info("sound device '{}' with {} voices", result->name_, result->sources_.size());
  return result;
}

// The order matters. OpenAL won't delete a buffer still attached to a source, so sources are
// detached and deleted first. The context goes after everything that needs it, and the device
// last.
AlDevice::~AlDevice() {
  for (ALuint source : sources_) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
  }
  if (!sources_.empty()) {
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  }
  for (auto& [id, entry] : buffers_) {
    alDeleteBuffers(1, &entry.name);
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(asDevice(device_));
}

// Returns the cached copy for the clip's id, uploading it the first time. The cache holds the clip
// weakly, so it doesn't keep the clip alive.
std::uint32_t AlDevice::buffer(const AudioClipPtr& clip) {
  auto found = buffers_.find(clip->id());
  if (found != buffers_.end()) {
    return found->second.name;
  }
  ALuint name = 0;
  alGenBuffers(1, &name);
  ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto& samples = clip->samples();
  alBufferData(name, format, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(samples[0])), AudioClip::kSampleRate);
  check("uploading a clip");
  buffers_.emplace(clip->id(), Buffer{clip, name});
  return name;
}

void AlDevice::start(int voice, const AudioClipPtr& clip, double offsetSeconds, bool loop) {
  ALuint source = sources_[voice];
  // OpenAL rejects a buffer change on a playing source, so the voice is stopped first.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer(clip)));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  // Set before playing, the offset applies when the voice starts.
  alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offsetSeconds));
  alSourcePlay(source);
  // Holding the clip also keeps collectGarbage from deleting the attached buffer. A voice that
  // runs out by itself keeps its clip until it is next started or stopped.
  playing_[voice] = clip;
  check("starting a voice");
}

void AlDevice::stop(int voice) {
  ALuint source = sources_[voice];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  playing_[voice].reset();
  check("stopping a voice");
}

void AlDevice::set(int voice, float gain, float rate, const glm::vec3& direction) {
  ALuint source = sources_[voice];
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, rate);
  setDirection(source, direction);
  check("updating a voice");
}

void AlDevice::collectGarbage() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.name);
      // Erasing invalidates the iterator, so the loop goes on from the one returned.
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

// Reports an error raised since the last read, which may come from any of several calls before it.
void AlDevice::check(const char* what) {
  ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    ++errors_;
    spdlog::warn("sound: error {:#x} {}", error, what);
  }
}

}  // namespace engine
