#include "rect_detailing/unit3.h"

#include "common/session.h"

namespace dorva {

class TForm6;

TForm3::TForm3(Session& session)
    : DetailingWindow(session, "TForm3", "DORVA - Detalhamento da Seção Retangular",
                      session.Values<Unit3Values>()) {}

void TForm3::Button3Click() { session_.HandOff<TForm6>(*this); }

}  // namespace dorva
