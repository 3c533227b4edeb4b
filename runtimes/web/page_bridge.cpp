#include "runtimes/web/page_bridge.h"

#include "runtimes/core/label_look.h"
#include "runtimes/core/window_policies.h"
#include "runtimes/web/program_text.h"

#include <emscripten.h>

using emscripten::EM_VAL;
using emscripten::val;

namespace {

val take(EM_VAL handle)
{
    return val::take_ownership(handle);
}

} // namespace

// clang-format off
EM_JS(void, pagePost, (int id), { Module['pageEvents'].post(id); });
EM_JS(void, pageWakeAfter, (int id, int ms), { Module['pageEvents'].wakeAfter(id, ms); });
EM_JS(void, pageDropWakeUp, (int id), { Module['pageEvents'].dropWakeUp(id); });
EM_JS(void, pageListen, (EM_VAL element, const char* type, int id), { Module['pageEvents'].listen(Emval.toValue(element), UTF8ToString(type), id); });
EM_JS(void, pageMakeMovable, (EM_VAL panel, EM_VAL bar), { Module['pageWindows'].makeMovable(Emval.toValue(panel), Emval.toValue(bar)); });
EM_JS(void, pageRaise, (EM_VAL panel), { Module['pageWindows'].raise(Emval.toValue(panel)); });
EM_JS(void, pagePlaceBeside, (EM_VAL panel, EM_VAL opener), { Module['pageWindows'].placeBeside(Emval.toValue(panel), Emval.toValue(opener)); });
EM_JS(void, pageFitCaptions, (EM_VAL client), { Module['pageWindows'].fitCaptions(Emval.toValue(client)); });
EM_JS(EM_VAL, pageWatchSize, (EM_VAL client, int id), { return Emval.toHandle(Module['pageWindows'].watchSize(Emval.toValue(client), id)); });
EM_JS(void, pageWindowShown, (), { Module['pageWindows'].windowShown(); });
EM_JS(EM_VAL, pageMaximise, (EM_VAL panel, int id), { return Emval.toHandle(Module['pagePresentation'].maximise(Emval.toValue(panel), id)); });
EM_JS(void, pageKeepAwake, (int id, bool on), { Module['pagePresentation'].keepAwake(id, on); });
EM_JS(void, pageHideIdlePointer, (EM_VAL panel, int ms), { Module['pagePresentation'].hideIdlePointer(Emval.toValue(panel), ms); });
EM_JS(EM_VAL, pageShowInFront, (EM_VAL panel, int width, int height, int resizedId, int closedId), { return Emval.toHandle(Module['pagePictureInPicture'].open(Emval.toValue(panel), width, height, resizedId, closedId)); });
EM_JS(void, pageFitDialog, (EM_VAL dialog), { Module['pagePictureInPicture'].fitDialog(Emval.toValue(dialog)); });
EM_JS(void, pageReportEdits, (EM_VAL box, int id), { Module['pageInput'].reportEdits(Emval.toValue(box), id); });
EM_JS(EM_VAL, pageFilterNumbers, (EM_VAL box), { return Emval.toHandle(Module['pageInput'].filterNumbers(Emval.toValue(box))); });
EM_JS(void, pageListFaces, (int id, EM_VAL standIns), { Module['pageFonts'].listFaces(id, Emval.toValue(standIns)); });
EM_JS(EM_VAL, pageListedFaces, (), { return Emval.toHandle(Module['pageFonts'].listed()); });
void PagePost(int id) { pagePost(id); }
void PageWakeAfter(int id, int ms) { pageWakeAfter(id, ms); }
void PageDropWakeUp(int id) { pageDropWakeUp(id); }
void PageListen(const val& element, const char* type, int id) { pageListen(element.as_handle(), type, id); }
void PageMakeMovable(const val& panel, const val& bar) { pageMakeMovable(panel.as_handle(), bar.as_handle()); }
void PageRaise(const val& panel) { pageRaise(panel.as_handle()); }
void PagePlaceBeside(const val& panel, const val& opener) { pagePlaceBeside(panel.as_handle(), opener.as_handle()); }
void PageFitCaptions(const val& client) { pageFitCaptions(client.as_handle()); }
val PageWatchSize(const val& client, int id) { return take(pageWatchSize(client.as_handle(), id)); }
void PageWindowShown() { pageWindowShown(); }
val PageMaximise(const val& panel, int id) { return take(pageMaximise(panel.as_handle(), id)); }
void PageKeepAwake(int id, bool on) { pageKeepAwake(id, on); }
void PageHideIdlePointer(const val& panel) { pageHideIdlePointer(panel.as_handle(), static_cast<int>(pointerIdleDelay.count())); }
val PageShowInFront(const val& panel, int width, int height, int resizedId, int closedId) { return take(pageShowInFront(panel.as_handle(), width, height, resizedId, closedId)); }
void PageFitDialog(const val& dialog) { pageFitDialog(dialog.as_handle()); }
void PageReportEdits(const val& box, int id) { pageReportEdits(box.as_handle(), id); }
val PageFilterNumbers(const val& box) { return take(pageFilterNumbers(box.as_handle())); }
void PageListFaces(int id)
{
    val standIns = val::array();
    for (std::string_view face : heiStandIns)
        standIns.call<void>("push", PageStringFromSource(face));
    pageListFaces(id, standIns.as_handle());
}
val PageListedFaces() { return take(pageListedFaces()); }
// clang-format on
