#include "goods/kinds/GoodTicket.h"

std::string_view GoodTicket::TypeCode() const {
    return "T";
}

std::string GoodTicket::GoodName() const {
    return "ticket";
}

std::unique_ptr<SimpleGood> GoodTicket::Create(int64_t quantity, int32_t id) const {
    return std::make_unique<GoodTicket>(quantity, id);
}
