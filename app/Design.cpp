/*
 * Turns a FormDesign record into live components on a form. LoadDesign sets the form's own
 * properties, then walks the component records in order. CreateComponent makes each component
 * owned by the form, PlaceControl sets what visual controls share, AddMenuItem hangs menu items on
 * their menu, and ApplyKindProperties sets what belongs to one kind. Parents, associates and the
 * main menu are found by name among components already made, so a record may only name records
 * before it.
 */
#include "app/Design.h"

namespace velunka {
namespace {

void ApplyFont(vcl::TFont& font, const FontDesign& design) {
    font.Name = design.name;
    font.Height = design.height;
    font.Color = design.color;
    font.Style = design.style;
    font.Charset = design.charset;
}

// A design's texts are marked with the form's name as their context, and the component's name
// where one needs a translation of its own.
std::string Translated(const vcl::TForm& form, const std::string& text,
                       const std::string& component) {
    // Empty text is returned as it is, without a lookup, so an empty caption stays empty.
    return text.empty() ? text : vcl::Tr(form.Name, text, component);
}

// One entry per input text, in the same order, so an item index given in the design still points
// at the same entry.
std::vector<std::string> Translated(const vcl::TForm& form, const std::vector<std::string>& texts,
                                    const std::string& component) {
    std::vector<std::string> translated;
    for (const std::string& text : texts) translated.push_back(Translated(form, text, component));
    return translated;
}

// An unset optional leaves the property as the component already has it.
template <class T>
void SetIfGiven(vcl::Property<T>& property, const std::optional<T>& value) {
    if (value) property = *value;
}

// The form is passed as owner to each new component. The throw is reached only by a value outside
// the enumerators, such as one cast from an integer.
vcl::TComponent* CreateComponent(vcl::TForm& form, ComponentKind kind) {
    switch (kind) {
        case ComponentKind::Label:
            return new vcl::TLabel(&form);
        case ComponentKind::Button:
            return new vcl::TButton(&form);
        case ComponentKind::BitBtn:
            return new vcl::TBitBtn(&form);
        case ComponentKind::Panel:
            return new vcl::TPanel(&form);
        case ComponentKind::Bevel:
            return new vcl::TBevel(&form);
        case ComponentKind::Edit:
            return new vcl::TEdit(&form);
        case ComponentKind::UpDown:
            return new vcl::TUpDown(&form);
        case ComponentKind::ComboBox:
            return new vcl::TComboBox(&form);
        case ComponentKind::CheckBox:
            return new vcl::TCheckBox(&form);
        case ComponentKind::GroupBox:
            return new vcl::TGroupBox(&form);
        case ComponentKind::RadioGroup:
            return new vcl::TRadioGroup(&form);
        case ComponentKind::Memo:
            return new vcl::TMemo(&form);
        case ComponentKind::Timer:
            return new vcl::TTimer(&form);
        case ComponentKind::MainMenu:
            return new vcl::TMainMenu(&form);
        case ComponentKind::MenuItem:
            return new vcl::TMenuItem(&form);
    }
    throw std::logic_error("unknown component kind");
}

void PlaceControl(vcl::TForm& form, vcl::TControl& control, const ComponentDesign& design) {
    vcl::TWinControl* parent = &form;
    // A named parent must be a windowed control created by an earlier record; otherwise
    // DesignedComponent throws std::logic_error.
    if (!design.parent.empty()) parent = DesignedComponent<vcl::TWinControl>(form, design.parent);
    control.SetParent(parent);
    const bool english = vcl::CurrentLanguage() == vcl::Language::English;
    // English bounds win only when the language is English and the record gives them; for LabelOk
    // that turns {355, 280, 31, 27} into {344, 280, 53, 27}.
    const Bounds& bounds = english && design.englishBounds ? *design.englishBounds : design.bounds;
    control.SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    // An edit's caption field is its text, which ApplyKindProperties sets untranslated, so edits
    // are kept out of the caption here.
    bool isEdit = dynamic_cast<vcl::TEdit*>(&control) != nullptr;
    if (!design.caption.empty() && !isEdit) {
        control.Caption = Translated(form, design.caption, design.name);
    }
    SetIfGiven(control.Color, design.color);
    if (design.font) ApplyFont(*control.Font, *design.font);
    control.Visible = design.visible;
    control.Enabled = design.enabled;
    SetIfGiven(control.Cursor, design.cursor);
    SetIfGiven(control.Align, design.align);
    // Only windowed controls take a tab order; a tabOrder on any other control is ignored.
    if (auto* windowed = dynamic_cast<vcl::TWinControl*>(&control)) {
        SetIfGiven(windowed->TabOrder, design.tabOrder);
    }
}

// Each kind test stands alone rather than in an else chain, so a component passing several casts
// gets every matching group. The bit-button kind is applied inside the button test, so a bit
// button gets it only if it also casts to TButton.
void ApplyKindProperties(vcl::TForm& form, vcl::TComponent& component,
                         const ComponentDesign& design) {
    if (auto* label = dynamic_cast<vcl::TLabel*>(&component)) {
        SetIfGiven(label->Alignment, design.alignment);
        SetIfGiven(label->AutoSize, design.autoSize);
    }
    if (auto* panel = dynamic_cast<vcl::TPanel*>(&component)) {
        SetIfGiven(panel->BevelInner, design.bevelInner);
        SetIfGiven(panel->BevelOuter, design.bevelOuter);
        SetIfGiven(panel->BorderStyle, design.borderStyle);
    }
    if (auto* bevel = dynamic_cast<vcl::TBevel*>(&component)) {
        SetIfGiven(bevel->Shape, design.shape);
    }
    if (auto* button = dynamic_cast<vcl::TButton*>(&component)) {
        if (auto* bitBtn = dynamic_cast<vcl::TBitBtn*>(button); bitBtn && design.bitBtnKind) {
            bitBtn->SetKind(*design.bitBtnKind);
        }
        // These two flags only ever switch the properties on; false leaves them as they are.
        if (design.isDefault) button->Default = true;
        if (design.isCancel) button->Cancel = true;
        SetIfGiven(button->ModalResult, design.modalResult);
    }
    if (auto* edit = dynamic_cast<vcl::TEdit*>(&component)) {
        SetIfGiven(edit->ImeMode, design.imeMode);
        if (!design.caption.empty()) edit->Text = design.caption;
    }
    if (auto* memo = dynamic_cast<vcl::TMemo*>(&component)) {
        SetIfGiven(memo->ImeMode, design.imeMode);
    }
    if (auto* combo = dynamic_cast<vcl::TComboBox*>(&component)) {
        SetIfGiven(combo->Style, design.comboStyle);
        SetIfGiven(combo->ImeMode, design.imeMode);
        SetIfGiven(combo->ItemHeight, design.itemHeight);
        // Items are assigned even when the record lists none, clearing any, and the item index is
        // set after them so it indexes the new list.
        combo->Items->Assign(Translated(form, design.items, design.name));
        SetIfGiven(combo->ItemIndex, design.itemIndex);
    }
    if (auto* radio = dynamic_cast<vcl::TRadioGroup*>(&component)) {
        radio->Items->Assign(Translated(form, design.items, design.name));
        SetIfGiven(radio->ItemIndex, design.itemIndex);
    }
    if (auto* upDown = dynamic_cast<vcl::TUpDown*>(&component)) {
        SetIfGiven(upDown->Min, design.min);
        SetIfGiven(upDown->Max, design.max);
        SetIfGiven(upDown->Increment, design.increment);
        SetIfGiven(upDown->Thousands, design.thousands);
        SetIfGiven(upDown->Wrap, design.wrap);
        SetIfGiven(upDown->Position, design.position);
        if (!design.associate.empty()) {
            // The associated edit must come from an earlier record, or DesignedComponent throws.
            upDown->SetAssociate(DesignedComponent<vcl::TEdit>(form, design.associate));
        }
    }
    if (auto* timer = dynamic_cast<vcl::TTimer*>(&component)) {
        SetIfGiven(timer->Interval, design.interval);
    }
}

// Menu items take caption, Enabled and Visible here. The parent is tried as a main menu first,
// then as a menu item; if neither exists, DesignedComponent throws. Each item is added after its
// earlier siblings, so record order is menu order.
void AddMenuItem(vcl::TForm& form, vcl::TMenuItem& item, const ComponentDesign& design) {
    item.Caption = Translated(form, design.caption, design.name);
    item.Enabled = design.enabled;
    item.Visible = design.visible;
    if (auto* menu = form.Find<vcl::TMainMenu>(design.parent)) {
        menu->Items->Add(&item);
    } else {
        DesignedComponent<vcl::TMenuItem>(form, design.parent)->Add(&item);
    }
}

}  // namespace

void LoadDesign(vcl::TForm& form, const FormDesign& design) {
    // The name comes first because every Translated call below uses it as context.
    form.Name = design.name;
    form.Caption = Translated(form, design.caption, {});
    form.SetBounds(design.bounds.left, design.bounds.top, design.bounds.width,
                   design.bounds.height);
    form.SetClientSize(design.clientWidth, design.clientHeight);
    form.Color = design.color;
    ApplyFont(*form.Font, design.font);

    for (const ComponentDesign& component : design.components) {
        // Components are created in record order, and the name is set at once so later records can
        // find this one.
        vcl::TComponent* created = CreateComponent(form, component.kind);
        created->Name = component.name;
        if (auto* control = dynamic_cast<vcl::TControl*>(created)) {
            PlaceControl(form, *control, component);
        }
        if (auto* item = dynamic_cast<vcl::TMenuItem*>(created)) {
            AddMenuItem(form, *item, component);
        }
        ApplyKindProperties(form, *created, component);
    }

    // The main menu is attached only after all records exist, since it is looked up by name; an
    // unknown name throws.
    if (!design.menu.empty()) form.SetMenu(DesignedComponent<vcl::TMainMenu>(form, design.menu));
}

}  // namespace velunka
