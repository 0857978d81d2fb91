#include "tee_detailing/unit7.h"

#include "common/session.h"

namespace dorva {

class TForm8;

TForm7::TForm7(Session& session)
    : DetailingWindow(session, "TForm7", "DORVA - Detalhamento da Seção T",
                      session.Values<Unit7Values>()) {
  UseFlange(edtBf, edtHf);
}

void TForm7::Button3Click() { session_.HandOff<TForm8>(*this); }

}  // namespace dorva
