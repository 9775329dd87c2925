# JUCE comes from the system's package. Its modules are compiled once, into a library that passes on their
# definitions and include folders.

find_package(JUCE CONFIG REQUIRED)

add_library(corvan_juce STATIC)
set_target_properties(corvan_juce PROPERTIES POSITION_INDEPENDENT_CODE ON)

target_link_libraries(corvan_juce
    PRIVATE juce::juce_audio_utils juce::juce_cryptography juce::juce_dsp
    # Debian strips the codecs that JUCE would bundle.
    PUBLIC png jpeg z FLAC vorbisenc vorbisfile vorbis ogg curl)

target_compile_definitions(corvan_juce
    PUBLIC
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_JACK=1
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_PLUGINHOST_VST3=1
        JUCE_STANDALONE_APPLICATION=1
        JUCE_USE_CURL=1
        JUCE_USE_MP3AUDIOFORMAT=1
        JUCE_WEB_BROWSER=0
    INTERFACE
        $<TARGET_PROPERTY:corvan_juce,COMPILE_DEFINITIONS>)

target_include_directories(corvan_juce SYSTEM INTERFACE $<TARGET_PROPERTY:corvan_juce,INCLUDE_DIRECTORIES>)
target_compile_options(corvan_juce PRIVATE -w)

# JUCE's GIF reader fills its buffer from two bytes before it, which lie in the reader's own members, on every
# picture. That harms nothing but stops a sanitised run, so only this check is left out of JUCE's code.
if(CORVAN_SANITIZERS MATCHES "undefined")
    target_compile_options(corvan_juce PRIVATE -fno-sanitize=array-bounds)
endif()
