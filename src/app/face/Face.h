#pragma once

#include "app/commands/EditorServices.h"
#include "app/face/DeckView.h"
#include "app/face/FaceLearn.h"
#include "app/face/FaceMouse.h"
#include "app/face/MixingDesk.h"
#include "app/face/ReelKeys.h"
#include "app/face/Scenery.h"
#include "app/face/StripTools.h"
#include "app/face/ToolRow.h"
#include "app/face/TransportKeys.h"

namespace corvan
{
/** The page that shows the machine. It fills the editor, and scales its canvas to fit. */
class Face : public juce::Component
{
    FacePlan plan;
    juce::Component faceContainer;
    const FaceContext context;

    Scenery scenery { context.processor, plan };
    CrtScanlineOverlay crtOverlay;

    /** The controls lie on the canvas in the order in which they are made, from here to the end of the class. */
    DeckView deck { context.engine };
    TapeKnobs knobs { context };
    TransportKeys transport { context };
    ToolRow tools { context };

public:
    Face (SpoolvaneDelayAudioProcessor&, FaceLooks&, CommandReceiver&, bool dustCoverDown);

    /** Places everything and draws it afresh, for the present size, skin and colours. */
    void layOut (FaceVariant);

    /** The face's poll of the engine. Whatever has not changed is not repainted. */
    void follow (juce::uint32 nowMs);

    /** The parent of every control. */
    juce::Component& getCanvas() noexcept { return faceContainer; }

    FaceButton& key (FaceKey);
    const FaceButton& key (FaceKey which) const { return const_cast<Face&> (*this).key (which); }

    MixingDesk desk { context };
    StripTools strip { context };
    DustCoverComponent dustCover;
    ReelKeys reelKeys { context };
    FaceLearn learn { context, *this };
    FaceMouse mouse { context.engine, plan, faceContainer, dustCover };
};
} // namespace corvan
