// The screen helpers every record window uses to switch groups of controls
// between edit mode and read-only mode, or on and off.
#pragma once

class QWidget;

// Read-only single-line edits, disabled other controls; containers first.
void HabilitaControles(QWidget &container, bool habilitar);
// Edit mode (white, editable, tab stops) or read-only mode (menu colour).
void ModoEdicaoControles(QWidget &container, bool modoEdicao);
void ModoEdicaoControle(QWidget &controle, bool modoEdicao);
