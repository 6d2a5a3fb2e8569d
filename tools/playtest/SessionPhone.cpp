/*
 * Installs the local phone with the session's options and adds the commands that change its ad
 * mode and report the calls made to it. The phone has to be installed first, since both handlers
 * reach it through _phone.
 */
#include "playtest/Session.h"

#include "device/local/LocalPhone.h"

namespace Playtest {

using namespace Engine;

void Session::InstallPhone(const SessionOptions& options) {
    _phone = &Device::LocalPhone::Install(
        {.adMode = options.adMode, .fails = options.phoneFails, .seed = options.runtime.seed, .recordsCalls = true});

    AddCommand("ads", [this](const Arguments& arguments, Json&) {
        _phone->Mediation().SetMode(Device::ParseAdMode(arguments.Word(0)));
    });
    AddCommand("calls", [this](const Arguments&, Json& answer) {
        answer.Set("dropped", _phone->Calls().DroppedCount());
        Json& calls = answer.At("calls") = Json::Array();
        for (const Device::Call& call : _phone->Calls().Take()) {
            // Arguments are held as text. Text that does not parse becomes a default Json, so one
            // odd call does not cost the whole answer.
            const Json arguments = Json::Parse(call.arguments).value_or(Json());
            calls.Push(Json().Set("service", call.service).Set("name", call.name).Set("arguments", arguments));
        }
    });
}

} // namespace Playtest
