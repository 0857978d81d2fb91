/*
 * Binds the shared detailing window to values the session holds, so they outlast the window
 * object.
 */
#include "rect_detailing/unit3.h"

#include "common/session.h"

namespace dorva {

TForm3::TForm3(Session& session)
    : DetailingWindow(session, kClassName, "DORVA - Detalhamento da Seção Retangular",
                      session.Values<Unit3Values>()) {}

void TForm3::Button3Click() { session_.HandOff(*this); }

}  // namespace dorva
