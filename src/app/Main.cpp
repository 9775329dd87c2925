/*
 * Gives the program its entry point, through which JUCE creates and runs the application object.
 */
#include "app/shell/SpoolvaneApp.h"

START_JUCE_APPLICATION (corvan::SpoolvaneApp)
