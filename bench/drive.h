// Worked inputs for the benchmarks: each window filled as a person fills it
// (texts typed, items picked), ready for its calculation button, and the
// check that a calculation ran through without a message box.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

#include "common/controls.h"
#include "common/testing/fake_host.h"

namespace dorva {
class TForm1;
class TForm2;
class TForm3;
class TForm5;
class TForm6;
}  // namespace dorva

namespace dorva::bench {

// Rectangular design, domain 3: 20 × 50, d 45, moments 50, 30, 20, fck 25,
// every factor 1,4, x/d lim 0,628.
void FillDesign(TForm1& f);
// The same section with moments 90, 40, 60 (domain 4) and d' 0,04 for the
// double design.
void FillDoubleDesign(TForm1& f);
// T section, positive moment 500 with the block below the flange.
void FillTee(TForm2& f);
// Detailing of As 5 cm² in 20 × 50, d 45, φ 5 mm stirrups, class II, 10 mm
// tolerance, aggregate 19 mm.
void FillDetailing(TForm3& f);
// Detailing settings only, for a window opened by the design window.
void PickDetailingSettings(TForm3& f);
// Section characteristics of the 20 × 60 rectangle, simple reinforcement.
void FillSection(TForm5& f);
// Crack width of the worked 20 × 50 section, class II.
void FillCrack(TForm6& f);
// What the crack-width window needs beyond the texts handed to it.
void FillCrackExtras(TForm6& f);

// True when the host showed no message and `result` has a text; otherwise
// marks the benchmark as failed with the reason and returns false.
bool RanThrough(benchmark::State& state, testing::FakeHost& host, const Control& result,
                const char* what);

}  // namespace dorva::bench
