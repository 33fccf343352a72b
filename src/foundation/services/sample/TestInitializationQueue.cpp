/*
 * Queues the three sample services when the component wakes, then calls each through its interface
 * once the queue reports completion.
 */
#include "foundation/services/sample/TestInitializationQueue.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"
#include "foundation/services/sample/SampleServices.h"

namespace Inkvale {

namespace {

// The results are used without a null check, so this may run only after all three services are
// registered.
void UseServices() {
    Services::GetService<IServiceA>()->Test();
    Services::GetService<IServiceB>()->Test();
    CustomDebug::Log(Services::GetService<IServiceC>()->ObjectName());
}

}  // namespace

void TestInitializationQueue::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("serviceCTemplate", serviceCTemplate);
}

void TestInitializationQueue::Awake() {
    // Both callbacks are set before Apply, since the sample services complete inside their own
    // InitializeService.
    InitializationQueue::Instance()
        ->AddService<ServiceA>()
        .AddService<ServiceB>()
        .AddService<ServiceC>(serviceCTemplate)
        .SetOnComplete(&UseServices)
        .SetOnError([] { CustomDebug::LogError("Initialization queue failed!"); })
        .Apply();
}

}  // namespace Inkvale
