#pragma once

class FormBuilder;
class QTabWidget;

// The identification tab of the declaration form (SSTab2): "&Datos
// Generales" (contributor, telephone, rectifying question, order number of
// a sent copy), "E&xoneración, Convenios, Otros" (domicile, exoneration,
// stability agreement, agrarian promotion) and "Régimen de la &Amazonía y
// Frontera" (Amazon law, location, fiscal domicile and zone, public
// registry, fixed assets). Every control carries the form's name and is
// bound to the model; what an answer opens, closes or clears is the
// identification rules' (DeclarationForm::Hooks::answerEffects).
namespace IdentificationPage {

void build(FormBuilder &b, QTabWidget *SSTab2);

} // namespace IdentificationPage
