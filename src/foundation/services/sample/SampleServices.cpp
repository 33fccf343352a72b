/*
 * Logs construction, registration and use of the sample services, so that the order of these steps
 * can be read from the log. Registration has no work to wait for.
 */
#include "foundation/services/sample/SampleServices.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

ServiceA::ServiceA() {
    CustomDebug::Log("ServiceA::ctor");
}

// Completes before it returns; neither the container nor the error callback is used. ServiceB and
// ServiceC do the same.
void ServiceA::InitializeService(IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    CustomDebug::Log("ServiceA:: register");
    onComplete();
}

void ServiceA::Test() const {
    CustomDebug::Log("ServiceA::Test");
}

ServiceB::ServiceB() {
    CustomDebug::Log("ServiceB::ctor");
}

void ServiceB::InitializeService(IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    CustomDebug::Log("ServiceB:: register");
    onComplete();
}

void ServiceB::Test() const {
    CustomDebug::Log("ServiceB::Test");
}

void ServiceAMock::Test() const {
    CustomDebug::Log("ServiceAMock::Test");
}

void ServiceC::InitializeService(IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    CustomDebug::Log("ServiceC::registered");
    onComplete();
}

}  // namespace Inkvale
