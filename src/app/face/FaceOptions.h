#pragma once

#include "app/face/Face.h"
#include "app/face/FaceLooks.h"
#include "app/face/InterfaceSettings.h"

namespace corvan
{
/** The switches of the View menu: which look the face wears, its wide layout, the masking tape and the dust cover.
    Each is kept where it is saved, so that it is read back from there. Message thread.
*/
class FaceOptions
{
public:
    /** `relayOut` places the face again; `restyle` also tells every component of the window of a new look. */
    FaceOptions (InterfaceSettings&, FaceLooks&, Face&, Parameters&, std::function<void()> relayOut,
                 std::function<void()> restyle);

    bool get (FaceOption) const;
    void set (FaceOption, bool on);

private:
    void setMinimalInterface (bool);

    InterfaceSettings& settings;
    FaceLooks& looks;
    Face& face;
    Parameters& parameters;
    const std::function<void()> relayOut, restyle;
};
} // namespace corvan
