/*
 * Turns a deliberate choice into the words a memorial shows: one function gives the bare phrase,
 * the other wraps it in a full sentence that points to the manual.
 */
#include "common/choices.h"

namespace dorva {

// The phrases start in lower case where grammar allows and carry no full stop, because ChoiceLine
// sets them in the middle of its sentence.
const char* Brief(Choice choice) {
  switch (choice) {
    case Choice::MinimumSteel:
      return "As,mín é a taxa 0,035·fcd/fyd sobre a área de concreto, sem o piso de 0,15 %";
    case Choice::CompressionStress:
      return "σ's elástica (abaixo de ε's = 0,00207, limiar fixo) dividida por γs como a de "
             "escoamento";
    case Choice::TeeDoubleWithoutFlange:
      return "a armadura dupla da seção T toma o concreto comprimido de largura bw, sem a mesa";
    case Choice::CrackSteelStress:
      return "σs com ys,Ih do Estádio I homogeneizado, I_II do Estádio II e n = 15";
    case Choice::CrackingMomentFctm:
      return "Mr com a resistência média fct,m = 0,3·fck^(2/3), não com fctk,inf";
    case Choice::GammaNeverChosen: return "um γf nunca escolhido vale 0";
    case Choice::XdLimits:
      return "x/d limite da lista: 0,628 (tomado como 0,6283), 0,5 ou 0,4";
    case Choice::Ecs: return "Ecs = 0,85·5600·√fck = 4760·√fck, em MPa";
    case Choice::CrackingDecision:
      return "a seção fissura quando o momento Md digitado alcança Mr (Md ≥ Mr)";
    case Choice::CrackArea:
      return "ρr sobre o quadrado de lado 15·φ em torno da barra (7,5·φ de cada lado)";
    case Choice::Pi: return "π tomado como 3,1415";
  }
  // Reached only by a value that is not a named enumerator.
  return "";
}

std::string ChoiceLine(Choice choice) {
  // The item number is the enumerator's own value: CrackArea gives "item 10". Reordering the enum
  // would send readers to the wrong item.
  return std::string("Escolha deliberada: ") + Brief(choice) + " (manual, \"" + kChoicesChapter +
         "\", item " + std::to_string(static_cast<int>(choice)) + ").";
}

}  // namespace dorva
