#include "runtimes/web/font_dialog.h"

#include "runtimes/web/dom.h"
#include "runtimes/web/page_bridge.h"
#include "runtimes/web/page_events.h"
#include "runtimes/web/program_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <emscripten/eventloop.h>

using emscripten::val;

namespace {

// The four style boxes, in the order they stand, and the font fields they set.
constexpr const char* effectNames[] = {"粗体", "斜体", "下划线", "删除线"};
constexpr FontField effectFields[] = {FontField::Bold, FontField::Italic, FontField::Underline,
                                      FontField::StrikeOut};

void append(const val& parent, const val& child)
{
    parent.call<void>("appendChild", child);
}

void setAttribute(const val& element, const char* name, const std::string& value)
{
    element.call<void>("setAttribute", std::string(name), value);
}

// A row of the form: the control after its caption, both in one label.
val row(const val& form, const char* caption, val control)
{
    val label = CreateElement("label");
    val text = CreateElement("span");
    text.set("textContent", std::string(caption));
    append(label, text);
    append(label, control);
    append(form, label);
    return control;
}

val button(const char* value, const char* caption)
{
    val pressed = CreateElement("button");
    pressed.set("value", std::string(value));
    pressed.set("textContent", std::string(caption));
    return pressed;
}

} // namespace

WebFontDialog::~WebFontDialog()
{
    close();
}

std::optional<LabelLook> WebFontDialog::show(const LabelLook& start, const val& document)
{
    bool closed = false;
    m_closed = &closed;
    const int closedId = Events().listen([&closed](auto...) { closed = true; });
    const int cancelId =
        Events().listen([this](auto...) { m_dialog.call<void>("close", std::string("cancel")); });
    const int facesId = Events().listen([this](auto...) { offerFaces(PageListedFaces()); });
    build(start);
    PageListen(m_dialog, "close", closedId);
    PageListen(m_dialog.call<val>("querySelector", std::string("button[value=cancel]")), "click", cancelId);
    PageListFaces(facesId);
    emscripten_set_keydown_callback(m_selector.c_str(), this, false, &WebFontDialog::keyPressed);
    // The line shown in a window of its own has the dialog there, where the user pressed; its
    // listeners go with it.
    if (!document.strictlyEquals(Document()))
        append(document["body"], m_dialog);

    // The keyboard starts on the face list. The dialog opens from a press on the line, and once that
    // press is handled the browser moves the focus to where it landed, outside the dialog; so the face
    // list takes it again after the press, unless the user has moved it within the dialog meanwhile.
    m_dialog.call<void>("showModal");
    PageFitDialog(m_dialog);
    m_faces.call<void>("focus");
    const long focusAgain = emscripten_set_timeout(&WebFontDialog::focusFaces, 0, this);
    while (!closed)
        Events().waitAndDispatch();
    emscripten_clear_timeout(focusAgain);
    m_closed = nullptr;
    for (int id : {closedId, cancelId, facesId})
        Events().forget(id);

    const bool confirmed = m_dialog["returnValue"].as<std::string>() == "ok";
    const std::optional<LabelLook> look = confirmed ? std::optional(chosen(start)) : std::nullopt;
    // Back in the page, where its keys' listener is found by its id to be taken off.
    append(Document()["body"], m_dialog);
    emscripten_set_keydown_callback(m_selector.c_str(), nullptr, false, nullptr);
    m_dialog.call<void>("remove");
    m_dialog = m_form = m_faces = m_size = m_colourInput = val::undefined();
    for (val& box : m_effects)
        box = val::undefined();
    return look;
}

void WebFontDialog::build(const LabelLook& start)
{
    static int shown = 0;
    const std::string id = "font-dialog-" + std::to_string(++shown);
    m_selector = "#" + id;
    m_dialog = CreateElement("dialog", "font-dialog");
    m_dialog.set("id", id);
    setAttribute(m_dialog, "aria-label", "字体");
    m_form = CreateElement("form");
    m_form.set("method", std::string("dialog"));
    append(m_dialog, m_form);

    m_faces = row(m_form, "字体：", CreateElement("select"));
    setAttribute(m_faces, "aria-label", "字体");
    m_offered = {PageString(start.faceName).as<std::string>()};
    offerFaces(val::array());

    m_size = row(m_form, "大小：", CreateElement("input"));
    m_size.set("type", std::string("number"));
    m_size.set("min", 1);
    m_size.set("max", largestFontSize);
    m_size.set("required", true);
    m_size.set("value", start.styles.size);
    setAttribute(m_size, "aria-label", "大小");
    val sizes = CreateElement("datalist");
    sizes.set("id", "font-sizes-" + std::to_string(shown));
    for (int size : listedFontSizes) {
        val option = CreateElement("option");
        option.set("value", size);
        append(sizes, option);
    }
    append(m_form, sizes);
    setAttribute(m_size, "list", sizes["id"].as<std::string>());

    val effects = CreateElement("fieldset");
    val legend = CreateElement("legend");
    legend.set("textContent", std::string("效果"));
    append(effects, legend);
    append(m_form, effects);
    for (int i = 0; i < 4; ++i) {
        val label = CreateElement("label");
        m_effects[i] = CreateElement("input");
        m_effects[i].set("type", std::string("checkbox"));
        m_effects[i].set("checked", FontFieldValue(start.styles, effectFields[i]) != 0);
        append(label, m_effects[i]);
        append(label, Document().call<val>("createTextNode", std::string(effectNames[i])));
        append(effects, label);
    }

    m_colourInput = row(m_form, "颜色：", CreateElement("input"));
    m_colourInput.set("type", std::string("color"));
    m_colourInput.set("value", ColourText(start.colour));
    setAttribute(m_colourInput, "aria-label", "颜色");

    val buttons = CreateElement("div", "buttons");
    append(buttons, button("ok", "确定"));
    val cancel = button("cancel", "取消");
    cancel.set("type", std::string("button"));
    append(buttons, cancel);
    append(m_form, buttons);

    append(Document()["body"], m_dialog);
    m_dialog.set("returnValue", std::string());
}

// The faces offered: the line's own first, then each listed face once; the face chosen stays chosen.
void WebFontDialog::offerFaces(const val& listed)
{
    if (m_faces.isUndefined() || listed.isNull() || listed.isUndefined())
        return;
    for (const std::string& name : emscripten::vecFromJSArray<std::string>(listed))
        if (std::find(m_offered.begin(), m_offered.end(), name) == m_offered.end())
            m_offered.push_back(name);
    std::string current = m_faces["value"].as<std::string>();
    if (current.empty())
        current = m_offered.front();
    m_faces.set("textContent", std::string());
    for (const std::string& name : m_offered) {
        val option = CreateElement("option");
        option.set("value", name);
        option.set("textContent", name);
        append(m_faces, option);
    }
    m_faces.set("value", current);
}

LabelLook WebFontDialog::chosen(const LabelLook& start) const
{
    LabelLook look{
        .faceName = ProgramBytes(m_faces["value"]), .styles = start.styles, .colour = start.colour};
    // As a number box rounds what is typed; an empty or zero size keeps the size offered.
    const double typed = m_size["valueAsNumber"].as<double>();
    const double rounded = std::isfinite(typed) ? std::floor(typed + 0.5) : 0;
    if (rounded != 0)
        look.styles.size = static_cast<std::int32_t>(std::clamp(rounded, 1.0, double(largestFontSize)));
    for (int i = 0; i < 4; ++i)
        SetFontField(look.styles, effectFields[i], m_effects[i]["checked"].as<bool>() ? 1 : 0);
    look.colour = static_cast<std::int32_t>(
        std::strtol(m_colourInput["value"].as<std::string>().c_str() + 1, nullptr, 16));
    return look;
}

// Enter confirms from anywhere but a button, also from the face list. Esc cancels at once, the dialog's
// own doing: a suggestion list open under the size box would otherwise take the first. A key that an
// input method is composing with (key code 229) is the input method's.
EM_BOOL WebFontDialog::keyPressed(int, const EmscriptenKeyboardEvent* event, void* dialog)
{
    auto& self = *static_cast<WebFontDialog*>(dialog);
    if (event->keyCode == 229)
        return false;
    if (std::strcmp(event->key, "Escape") == 0) {
        self.m_dialog.call<void>("close", std::string("cancel"));
        return true;
    }
    if (std::strcmp(event->key, "Enter") != 0 ||
        self.m_dialog["ownerDocument"]["activeElement"]["tagName"].as<std::string>() == "BUTTON")
        return false;
    if (self.m_form.call<bool>("reportValidity"))
        self.m_dialog.call<void>("close", std::string("ok"));
    return true;
}

void WebFontDialog::focusFaces(void* dialog)
{
    auto& self = *static_cast<WebFontDialog*>(dialog);
    if (!self.m_dialog.isUndefined() && self.m_dialog["open"].as<bool>() &&
        !self.m_dialog.call<bool>("contains", self.m_dialog["ownerDocument"]["activeElement"]))
        self.m_faces.call<void>("focus");
}

void WebFontDialog::close()
{
    if (!m_dialog.isUndefined())
        m_dialog.call<void>("close", std::string("cancel"));
    if (m_closed)
        *m_closed = true;
}
