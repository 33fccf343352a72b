#pragma once

#include <cstdint>

/// The frame clock, in seconds. It stands still within a frame.
namespace Inkvale::Time {

/// Scaled time since the start.
double Now();
double UnscaledNow();
/// The scaled length of this frame; inside a physics step, the length of the step.
float DeltaTime();
float UnscaledDeltaTime();
std::int64_t FrameCount();

/// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

/// The length of a physics step, in scaled time.
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
/// How far this frame lies past the last physics step, as a fraction of a step.
float StepFraction();

/// For the frame loop: starts a frame, then takes the steps that are due in it.
void BeginFrame(double realSeconds);
bool TakeFixedStep();

}  // namespace Inkvale::Time
