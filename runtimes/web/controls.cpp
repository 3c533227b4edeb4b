#include "runtimes/web/controls.h"

#include "program/seam/program_text.h"
#include "runtimes/core/runtime_core.h"
#include "runtimes/web/dom.h"
#include "runtimes/web/font_dialog.h"
#include "runtimes/web/page_bridge.h"
#include "runtimes/web/page_events.h"
#include "runtimes/web/program_text.h"

#include <emscripten.h>
#include <string>
#include <unordered_map>

using emscripten::val;

namespace {

void place(val& element, const Rect& rect)
{
    SetStyle(element, "left", Pixels(rect.left));
    SetStyle(element, "top", Pixels(rect.top));
    SetStyle(element, "width", Pixels(rect.width));
    SetStyle(element, "height", Pixels(rect.height));
}

void setAccessibleName(val& element, std::string_view utf8)
{
    if (!utf8.empty())
        element.call<void>("setAttribute", std::string("aria-label"), std::string(utf8));
}

// The control's element in the window's client area: the page's own, found by the control's name, or new.
val element(const val& client, const ControlSpec& row, const char* tag, const char* className = nullptr)
{
    return TakeOrCreate(client, "[data-control=\"" + std::string(row.name) + "\"]", tag, className);
}

// A control whose element is taken off the page with it.
class ElementControl : public CoreControl {
public:
    ElementControl(val element, const ControlSpec& row) : m_element(std::move(element))
    {
        // Names the control on the page, for whoever looks at the page's elements.
        m_element["dataset"].set("control", std::string(row.name));
    }
    ~ElementControl() override
    {
        m_element.call<void>("remove");
        if (m_eventId)
            Events().forget(m_eventId);
    }

protected:
    // Posts the event `id` when the element raises `type`, with the pointer's place and modifiers.
    void listen(const char* type, int id)
    {
        m_eventId = id;
        PageListen(m_element, type, id);
    }

    val m_element;
    int m_eventId = 0;
};

class WebCheckBox : public ElementControl {
public:
    WebCheckBox(val client, const ControlSpec& row)
        : ElementControl(element(client, row, "label", "check"), row)
    {
        place(m_element, row.rect);
        m_box = TakeOrCreate(m_element, "input", "input");
        m_box.set("type", std::string("checkbox"));
        // A box already on the page keeps what the user ticked before the program took the window.
        if (!InPlace(m_box))
            m_box.set("checked", row.start == StartState::Checked);
        // The caption names the box; shown beside it, it is hidden from screen readers, which meet each
        // option once.
        setAccessibleName(m_box, row.caption);
        val caption = TakeOrCreate(m_element, "span", "span");
        caption.set("textContent", PageStringFromSource(row.caption));
        caption.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        Attach(m_element, m_box);
        Attach(m_element, caption);
        Attach(client, m_element);
    }
    std::int32_t read(Property property, FontField) const override
    {
        return property == Property::Checked && m_box["checked"].as<bool>() ? 1 : 0;
    }
    void write(Property property, FontField, std::int32_t value) override
    {
        if (property == Property::Checked)
            m_box.set("checked", value == 1);
    }

private:
    val m_box = val::undefined();
};

class WebButton : public ElementControl {
public:
    WebButton(RuntimeCore& core, val client, const ControlSpec& row)
        : ElementControl(element(client, row, "button", "button"), row)
    {
        m_element.set("type", std::string("button"));
        m_element.set("textContent", PageStringFromSource(row.caption));
        place(m_element, row.rect);
        listen("click", Events().listen([&core, clicked = row.onEvent](auto...) { core.deliver(clicked); }));
        Attach(client, m_element);
    }
};

// The face asked for, then the CJK faces, so that a line draws in a Hei-style face whatever it names.
std::string fontFamily(const val& face)
{
    static const char* const generic[] = {"serif",   "sans-serif", "monospace",
                                          "cursive", "fantasy",    "system-ui"};
    std::string family;
    const std::string name = face.as<std::string>();
    bool isGeneric = false;
    for (const char* g : generic)
        isGeneric = isGeneric || name == g;
    if (!name.empty())
        family = isGeneric ? name + ", " : "\"" + name + "\", ";
    // The browser draws the first of these that it has.
    static const std::string standIns = [] {
        std::string faces;
        for (std::string_view standIn : heiStandIns)
            faces.append("\"").append(standIn).append("\", ");
        return faces + "sans-serif";
    }();
    return family + standIns;
}

class WebLabel : public ElementControl {
public:
    WebLabel(RuntimeCore& core, val client, const ControlSpec& row)
        : ElementControl(element(client, row, "div", row.style ? "label styled" : "label"), row)
    {
        place(m_element, row.rect);
        m_element.set("textContent", PageStringFromSource(row.caption));
        if (MouseHandler pressed = row.onMouse)
            listen("pointerdown",
                   Events().listen([&core, pressed](std::int32_t x, std::int32_t y, std::int32_t modifiers) {
                       core.deliverMouse(pressed, x, y, modifiers);
                   }));
        Attach(client, m_element);
    }
    void showCaption(std::string_view text) override { SetElementText(m_element, text); }
    void applyLook(const LabelLook& look) override
    {
        val style = m_element["style"];
        style.set("fontFamily", fontFamily(PageString(look.faceName)));
        style.set("fontSize", Pixels(look.styles.size));
        style.set("fontWeight", std::string(look.styles.bold ? "bold" : "normal"));
        style.set("fontStyle", std::string(look.styles.italic ? "italic" : "normal"));
        std::string lines = look.styles.underline ? "underline" : "";
        if (look.styles.strikeOut)
            lines += lines.empty() ? "line-through" : " line-through";
        style.set("textDecorationLine", lines.empty() ? std::string("none") : lines);
        style.set("color", ColourText(look.colour));
    }
    void resize(std::int32_t width, std::int32_t height) override
    {
        SetStyle(m_element, "width", Pixels(width));
        SetStyle(m_element, "height", Pixels(height));
    }
};

// A box's text as the program's bytes, kept from one edit to the next: the tick reads the boxes every
// second, and the page says when the user changed one.
class WebTextBox : public ElementControl {
public:
    WebTextBox(val client, const ControlSpec& row, val element) : ElementControl(std::move(element), row)
    {
        m_element["classList"].call<void>("add", std::string("box"));
        setAccessibleName(m_element, row.accessibleName);
        place(m_element, row.rect);
        m_id = ++lastId();
        boxes()[m_id] = this;
        PageReportEdits(m_element, m_id);
        Attach(client, m_element);
    }
    ~WebTextBox() override { boxes().erase(m_id); }
    std::optional<std::string> readText(Property property, FontField) const override
    {
        if (property != Property::Content)
            return std::nullopt;
        if (!m_content)
            m_content = ProgramBytes(m_element["value"]);
        return m_content;
    }
    void writeText(Property property, FontField, std::string_view text) override
    {
        if (property != Property::Content)
            return;
        m_element.set("value", PageString(text));
        m_content.reset();
        if (!m_takeWritten.isUndefined())
            m_takeWritten();
    }
    static void edited(int id)
    {
        if (const auto box = boxes().find(id); box != boxes().end())
            box->second->m_content.reset();
    }

protected:
    // Tells the box's filter that the program wrote its text, which it takes as it is.
    val m_takeWritten = val::undefined();

private:
    static int& lastId()
    {
        static int id = 0;
        return id;
    }
    static std::unordered_map<int, WebTextBox*>& boxes()
    {
        static std::unordered_map<int, WebTextBox*> all;
        return all;
    }

    int m_id = 0;
    mutable std::optional<std::string> m_content;
};

class WebNumberBox : public WebTextBox {
public:
    WebNumberBox(val client, const ControlSpec& row) : WebTextBox(client, row, element(client, row, "input"))
    {
        m_element.set("type", std::string("text"));
        m_element.set("autocomplete", std::string("off"));
        m_takeWritten = PageFilterNumbers(m_element);
    }
};

} // namespace

// The user changed a box's text; the page calls this from the box's input event, at once.
extern "C" EMSCRIPTEN_KEEPALIVE void countdownBoxEdited(int id)
{
    WebTextBox::edited(id);
}

std::unique_ptr<CoreControl> BuildControl(RuntimeCore& core, val client, const ControlSpec& row)
{
    switch (row.kind) {
    case ControlKind::CheckBox:
        return std::make_unique<WebCheckBox>(client, row);
    case ControlKind::Button:
        return std::make_unique<WebButton>(core, client, row);
    case ControlKind::TransparentLabel:
        return std::make_unique<WebLabel>(core, client, row);
    case ControlKind::NumberBox:
        return std::make_unique<WebNumberBox>(client, row);
    case ControlKind::TextEdit:
        return std::make_unique<WebTextBox>(client, row, element(client, row, "textarea"));
    case ControlKind::FontDialog:
        return std::make_unique<WebFontDialog>();
    case ControlKind::Timer:
        break;
    }
    // The core keeps timers itself.
    return nullptr;
}
