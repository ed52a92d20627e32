/*
 * Opens the MIDI mapper once to tell the user whether MIDI output works. A busy device or any
 * other open error ends the application.
 */
#include "app/VelunkaMain.h"

void TFormMain::CheckMidi() {
    MMRESULT result = midiOutOpen(&hMidiOut, MIDI_MAPPER, 0, 0, 0);
    if (result == MMSYSERR_NOERROR) {
        vcl::ShowMessage(vcl::Tr("MidiCheck", "MIDIは正常に動作しています。"));
    } else if (result == MMSYSERR_ALLOCATED) {
        vcl::ShowMessage(
            vcl::Tr("MidiCheck",
                    "MIDIは使われています。\n"
                    "MIDIを使っているソフトを終了してからvelunkaを再起動して下さい。"));
        vcl::Application->Terminate();
    } else {
        vcl::ShowMessage(
            vcl::Tr("MidiCheck", "MIDIオープンエラー\nMIDIデバイスの設定を確認して下さい。"));
        vcl::Application->Terminate();
    }
    // Reached on every outcome; it also clears SoundingNotes.
    CloseMidiOutput();
}
