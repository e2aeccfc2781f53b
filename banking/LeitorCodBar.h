// The barcode reader of a workstation: its serial port as the workstation's
// device parameters word it, and the dialog in which the user sets the port.
#pragma once

#include "platform/serial/PacketReader.h"

#include <optional>

class QWidget;

namespace talix::db {
class DataSet;
}

// The port settings a row of talix_pcp.parametro_balanca gives the reader;
// a value it does not know leaves what atual holds (the rate) or takes the
// last choice of its list (stop bits two, parity space).
talix::serial::PortSettings configuracaoDoLeitor(const talix::db::DataSet &parametro,
                                                 talix::serial::PortSettings atual);

// Asks the user for the reader's port; nothing when cancelled.
std::optional<talix::serial::PortSettings> configuraPortaLeitor(const talix::serial::PortSettings &atual,
                                                                QWidget *parent);
