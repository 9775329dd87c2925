#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <optional>

/** The client side of the lounge's web service: plain GET requests under the lounge's base address. Each call blocks
    for its request, so they run on background threads only.
*/
namespace corvan
{
/** One tape of the lounge's library. */
struct LoungeTapeEntry
{
    juce::String username, track_name, file_path;
    int duration_seconds = 0;

    bool operator== (const LoungeTapeEntry&) const = default;
};

using LoungeLibrary = juce::Array<LoungeTapeEntry>;

/** Where the lounge's requests go and how long they wait. Empty while no service is set, and then nothing is asked. */
struct LoungeService
{
    /** Ends in "/lounge_api/". */
    juce::String baseAddress;

    bool isSet() const noexcept { return baseAddress.isNotEmpty(); }

    /** The base and a relative name, such as "get_library.php" or a tape's `file_path`. Nothing for a name that
        could leave the lounge's folder or carries control characters.
    */
    std::optional<juce::String> addressOf (const juce::String& relativeName) const;
};

/** Limits on what a reply may be, so that a hostile or broken server can neither fill the memory nor leave half a
    file behind.
*/
struct LoungeRequest
{
    int connectionTimeoutMs = 0;
    juce::int64 maxBytes = 1 << 20;
};

class LoungeCancel;

/** The whole body of a successful reply; nothing for a failed or cancelled request, an error status, a body cut short
    of its announced length, or one larger than the limit. Spaces in the address are sent as "%20".
*/
std::optional<juce::MemoryBlock> fetchLoungeBody (const juce::String& address, const LoungeRequest&,
                                                  LoungeCancel* = nullptr);

/** The same, written as it arrives; false when the body is not to be kept, whatever has been written. */
bool fetchLoungeBody (const juce::String& address, const LoungeRequest&, juce::OutputStream& body,
                      LoungeCancel* = nullptr);

/** Calls off requests while they wait for a server, which may never answer, so that whoever joins their threads
    need not wait for a time-out.
*/
class LoungeCancel
{
public:
    /** Any thread. The requests under way give up within a second, and later ones fail at once. */
    void cancelAll();

    bool isCancelled() const noexcept { return cancelled; }

private:
    friend bool fetchLoungeBody (const juce::String&, const LoungeRequest&, juce::OutputStream&, LoungeCancel*);

    /** False once cancelled. */
    bool enrol (juce::WebInputStream&);
    void withdraw (juce::WebInputStream&);

    std::mutex mutex;
    std::vector<juce::WebInputStream*> underWay;
    std::atomic<bool> cancelled { false };
};

/** The tapes of a library reply, in its order. Text that is no such reply gives none. */
LoungeLibrary parseLoungeLibrary (const juce::String& json);

/** Asks for "get_library.php"; any failure gives an empty list. */
LoungeLibrary fetchLoungeLibrary (const LoungeService&, LoungeCancel* = nullptr);
} // namespace corvan
