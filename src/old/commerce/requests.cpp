#include "old/commerce/requests.hpp"

namespace torva::old::commerce {

Request gachaList() {
    return Request{RequestCode::GachaList};
}

Request gachaDraw(int gachaNo, int draws) {
    return Request{RequestCode::GachaDraw}.number("flag", gachaNo).number("count", draws);
}

Request gachaRates(int gachaNo) {
    return Request{RequestCode::GachaRates}.number("no", gachaNo);
}

Request tutorialSave(int state) {
    return Request{RequestCode::TutorialSave}.number("tutorialState", state).quietly();
}

Request byteShop() {
    return Request{RequestCode::ByteShop};
}

Request byteExchange(int position) {
    return Request{RequestCode::ByteExchange}.number("id", position);
}

} // namespace torva::old::commerce
