#pragma once

#include <QDialog>

class QPushButton;
class UbigeoZEL;
struct Session;

// The location dialog: the family's location picker for the fiscal
// domicile in the Amazon region, zone gsZona, preset with gsUbigeo.
// "&Aceptar" leaves the chosen code in gsUbigeo (an empty choice is refused
// with message 39 and the dialog stays open); "&Cancelar" leaves gsUbigeo
// as it was. The opener sets the title ("Ubigeo Zona " and the zone) after
// constructing it, then shows it modally.
class frmUbigeo : public QDialog
{
    Q_OBJECT

  public:
    // The dialog's load: reads the locations and presets the picker from
    // the session's gsZona and gsUbigeo.
    explicit frmUbigeo(Session &s, QWidget *parent = nullptr);

    UbigeoZEL *UbigeoZEL1() const { return m_picker; }
    // cmdAccion: 0 "&Aceptar", 1 "&Cancelar".
    QPushButton *cmdAccion(int index) const { return m_cmdAccion[index]; }

  public slots:
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void cmdAccionClick(int index);

    Session &m_s;
    UbigeoZEL *m_picker;
    QPushButton *m_cmdAccion[2];
};
