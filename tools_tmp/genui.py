# Throwaway generator of the two list windows' layouts (not committed).
import sys

def font(pt, bold=False, family="Verdana"):
    b = "<bold>true</bold>" if bold else ""
    return f'<property name="font"><font><family>{family}</family><pointsize>{pt}</pointsize>{b}</font></property>'

def geom(x, y, w, h):
    return f'<property name="geometry"><rect><x>{x}</x><y>{y}</y><width>{w}</width><height>{h}</height></rect></property>'

def label(name, x, y, w, h, text, pt=9, bold=False, color=None, visible=True, align=None, wrap=False):
    s = f'<widget class="QLabel" name="{name}">{geom(x,y,w,h)}{font(pt,bold)}'
    if color:
        s += f'<property name="styleSheet"><string>color: {color};</string></property>'
    s += f'<property name="text"><string>{text}</string></property>'
    if align:
        s += f'<property name="alignment"><set>{align}</set></property>'
    if wrap:
        s += '<property name="wordWrap"><bool>true</bool></property>'
    if not visible:
        s += '<property name="visible"><bool>false</bool></property>'
    return s + '</widget>\n'

def picture(name, x, y, w, h, res):
    return (f'<widget class="QLabel" name="{name}">{geom(x,y,w,h)}'
            f'<property name="pixmap"><pixmap resource="../../assets/lists/lists.qrc">{res}</pixmap></property>'
            f'<property name="scaledContents"><bool>true</bool></property></widget>\n')

def edit(name, x, y, w, h, pt=9, bold=True):
    return f'<widget class="QLineEdit" name="{name}">{geom(x,y,w,h)}{font(pt,bold)}</widget>\n'

def eff(name, x, y, w, h):
    return (f'<widget class="QFrame" name="{name}">{geom(x-4,y-4,w+8,h+8)}'
            '<property name="visible"><bool>false</bool></property></widget>\n')

def button(name, x, y, w, h, text):
    return (f'<widget class="QPushButton" name="{name}">{geom(x,y,w,h)}{font(9)}'
            f'<property name="text"><string>{text}</string></property>'
            '<property name="autoDefault"><bool>false</bool></property>'
            '<property name="cursor"><cursorShape>PointingHandCursor</cursorShape></property></widget>\n')

def listview(name, x, y, w, h):
    return f'<widget class="QListView" name="{name}">{geom(x,y,w,h)}</widget>\n'

def results_panel(with_count):
    s = '<widget class="QFrame" name="panContainer">' + geom(14, 15, 833, 529)
    if with_count:
        s += '<property name="visible"><bool>false</bool></property>'
    s += picture("imgIntestazione2" if with_count else "imgIntestazione", 0, 0, 833, 56,
                 ":/lists/banner_flotta.svg" if with_count else ":/lists/banner_disponibili.svg")
    s += label("lblIstruzioni01", 16, 66, 801, 18, "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova.", pt=8)
    s += label("lblIstruzioni02", 16, 84, 801, 18, "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.", pt=8)
    s += edit("txtTrova", 16, 108, 680, 28, bold=False)
    s += button("btnTrova", 707, 106, 110, 32, "Trova")
    s += listview("lstRecords", 16, 146, 801, 273)
    s += label("lblDoppioClic", 16, 424, 801, 18, "Per richiamare i dati di una scheda, selezionarla con un doppio clic.", pt=8, color="#DC143C")
    if with_count:
        s += label("lblTrovate", 16, 446, 520, 20, "Il presente elenco contiene 0 schede.", pt=9, bold=True, color="#008B8B")
    s += button("btnStampa", 571, 478, 120, 34, "Stampa")
    s += button("btnChiudi", 697, 478, 120, 34, "Chiudi")
    return s + '</widget>\n'

def window(cls, name, title, body, tabstops):
    tabs = "".join(f"<tabstop>{t}</tabstop>" for t in tabstops)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
<class>{cls}</class>
<widget class="QDialog" name="{name}">
{geom(0,0,862,560)}
<property name="windowTitle"><string>{title}</string></property>
{body}</widget>
<tabstops>{tabs}</tabstops>
<resources><include location="../../assets/lists/lists.qrc"/></resources>
<connections/>
</ui>
'''

crit = [("txtVeicolo","Veicolo","Tipo veicolo:"),("txtAlimentazione","Alimentazione","Alimentazione:"),
        ("txtMarca","Marca","Marca:"),("txtModello","Modello","Modello:"),("txtTarga","Targa","Targa:"),
        ("txtTelaio","Telaio","Telaio:"),("txtConducente","Conducente","Proprietario o conduttore:"),
        ("txtCodFisc","CodFisc","Codice fiscale:"),("txtIncidenti","Incidenti","Incidenti subiti:"),("txtNote","Note","Note:")]

def criteria_panel():
    s = '<widget class="QFrame" name="panAvvio">' + geom(14, 15, 833, 529)
    s += picture("imgIntestazione", 0, 0, 833, 56, ":/lists/banner_flotta.svg")
    s += label("lblIstruzioni03", 24, 64, 785, 18, "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e premere il pulsante Cerca.", pt=8)
    s += label("lblIstruzioni04", 24, 82, 785, 18, "Lasciare in bianco tutti gli altri campi.", pt=8)
    s += label("lblIstruzioni05", 24, 100, 785, 18, "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.", pt=8)
    y0, pitch = 126, 54
    for i, (ed, fld, cap) in enumerate(crit):
        if i < 8:
            row, col = divmod(i, 2)
            x, w = (28 if col == 0 else 430), 375
        else:
            row, col = 4 + (i - 8), 0
            x, w = 28, 777
        y = y0 + row * pitch
        s += label(f"lblCampo{i+1:02d}", x, y, w, 20, cap, pt=9)
        s += eff(f"eff{fld}", x, y + 20, w, 26)
        s += edit(ed, x, y + 20, w, 26)
    s += label("lblConta", 40, 490, 30, 20, "0", visible=False)
    s += label("lblMemory", 80, 490, 90, 20, "lblMemory", visible=False)
    s += label("lblAttendere", 28, 486, 500, 24, "Ricerca schede in corso. Attendere...", pt=10, bold=True, color="#008B8B", visible=False)
    s += button("btnAnnulla", 571, 478, 120, 34, "Chiudi")
    s += button("btnCerca", 697, 478, 120, 34, "Cerca")
    return s + '</widget>\n'

trova = window("TfrmTrovaFlotta", "TfrmTrovaFlotta", " Trova automezzi in archivio",
               criteria_panel() + results_panel(True),
               [c[0] for c in crit] + ["btnAnnulla", "btnCerca", "txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"])
disp = window("TfrmDisponibili", "TfrmDisponibili", " Riepilogo automezzi disponibili",
              results_panel(False),
              ["txtTrova", "lstRecords", "btnStampa", "btnTrova", "btnChiudi"])
open(sys.argv[1] + "/TrovaFlotta.ui", "w").write(trova)
open(sys.argv[1] + "/Disponibili.ui", "w").write(disp)
