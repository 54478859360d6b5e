#pragma once

#include "dberror.h"

#include <QString>

class ItemList;
struct Session;

// The pick-list fillers. Each first empties the list, adds the item of 75
// blanks when asked (pbElementoBlanco), then one item per reference entry.
// Item layouts are ItemText's; a document-type item shows only its code and
// name (ItemList's shown text). A database failure leaves the list with what
// was added before it and is returned for the caller to handle.

// One parameter item per entry of list sNumParm whose key matches slike
// ("*" any text, "?" one character; every other character stands for
// itself), ordered by the text part: characters iDesde .. iDesde +
// iLenFuncion - 1 of Funcion.
DbError CargaComboParam(Session &s, ItemList &cboCombo, const QString &sNumParm,
                        const QString &slike, int iLenFuncion, int iDesde, bool pbElementoBlanco);

// The country list of the non-domiciled expense and supplier editors: as
// CargaComboParam, without the entry "9589" (the home country).
DbError CargaComboPais(Session &s, ItemList &cboCombo, const QString &sNumParm,
                       const QString &slike, int iLenFuncion, int iDesde, bool pbElementoBlanco);

// One document-type item per entry of list 044 with "1" at character
// iPosicion of Funcion, ordered by characters 56-57: with the long name
// (1-30), or the short name (32-42) for the abbreviated list.
DbError CargaComboTipDoc(Session &s, ItemList &cboCombo, int iPosicion, bool pbElementoBlanco);
DbError CargaComboTipDocAbrev(Session &s, ItemList &cboCombo, int iPosicion, bool pbElementoBlanco);

// Selects the first item whose first iLargo characters, blanks removed,
// equal sValor with blanks removed (exact case). Only the found item is
// selected (one selection of the list). When no item matches, or the list
// is empty, the selection stays as it was: the list never falls to its last
// item, which would store that item's code as the user's choice.
// True when an item was found.
bool UbicaCombo(ItemList &cboCombo, const QString &sValor, int iLargo);
