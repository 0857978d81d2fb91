// The calculation's deliberate choices: where the program departs, on
// purpose, from the textbook form of the code. The manual's chapter "O que
// o DORVA faz deliberadamente" explains each, item by item; the memorial
// says each at the step where it acts, and lists them on its first page.
#pragma once

#include <string>

namespace dorva {

// The edition of the code the calculations follow.
inline constexpr const char* kCodeEdition = "ABNT NBR 6118:2003";
// The manual's chapter that explains the choices.
inline constexpr const char* kChoicesChapter = "O que o DORVA faz deliberadamente";

// In the order of the chapter's list: the value is the item's number.
enum class Choice {
  MinimumSteel = 1,        // As,mín without the 0,15 % floor
  CompressionStress,       // σ's elastic over γs, fixed 0,00207
  TeeDoubleWithoutFlange,  // the T's double reinforcement leaves the flange out
  CrackSteelStress,        // σs from ys,Ih, I_II and n = 15
  CrackingMomentFctm,      // Mr with fct,m
  GammaNeverChosen,        // a γf never chosen is 0
  XdLimits,                // x/d limits of the list, 0,628 taken as 0,6283
  Ecs,                     // Ecs = 4760·√fck
  CrackingDecision,        // the section cracks when the Md typed reaches Mr
  CrackArea,               // ρr over a square of side 15·φ around the bar
  Pi,                      // π taken as 3,1415
};

// What the program does, in a few words ("As,mín sem o piso de 0,15 %").
const char* Brief(Choice choice);
// The line a memorial writes where the choice acts: what the program does
// and where the manual explains it.
std::string ChoiceLine(Choice choice);

}  // namespace dorva
