// Writes the start-up window as the page's markup, for countdown.html to carry: the run time builds
// the window from its table as it does in the browser, here under Node.js on a document that writes
// itself as markup (page_document.js), and the page's markup is what it holds once the window is shown.
// The page then shows the window with its first frame, and the run time takes its elements by their
// names when it starts. Usage, on the built page_markup.js: node page_markup.js > window.html

#include "program/program.h"
#include "program/program_windows.h"
#include "runtimes/web/web_runtime.h"

#include <emscripten/val.h>

int main()
{
    static WebRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    StartProgram();
    using emscripten::val;
    val::global("process")["stdout"].call<void>("write", val::global("document")["body"]["innerHTML"]);
    return 0;
}
