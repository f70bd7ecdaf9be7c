#pragma once
// The characters a title's texts may hold where a record carries them. Every remittance file is
// written in Windows-1252 (the banks read nothing else), so a text a record carries holds only
// what that code page holds, once a letter typed with its accent apart is composed with it
// (util/compor.h): a character beyond it (a name in Chinese, an emoji, half of a UTF-16 pair) would
// reach the bank as "?", another name. Such a title is refused, naming the field, where every
// title check runs (BOL_NovoTitulo, the title data, the print, every remittance), before anything
// is written. The texts only the boleto prints (the list Detalhamento, the bank's guidance, the
// software house's text) keep what the fonts draw, which the print checks itself.

#include <memory>
#include <string>

#include "core/cedente.h"
#include "core/titulo.h"

namespace tavro {

// Refuses a title a text of which, carried by a record, holds after composition a character
// Windows-1252 lacks: its texts held in its block (the payer's, the document number, the seu
// número ...; not what a return file tells of the payment), its message and informative lines, the
// payer's message and the guarantor's texts, named as the exports' arguments or the facade's members name them
// ("Nome do sacado (pSacadoNome)", "Nome do sacador avalista (Sacado.SacadoAvalista.NomeAvalista)").
// Tells the title (TZuvoTitulo::SetMarcasForaDoBloco) whether a text it holds outside its block
// has an accent typed apart, which the remittance composes (TextosCompostosNoRegistro).
void ChecarCaracteresDoRegistro(const TZuvoTitulo& titulo);

// Refuses a beneficiary a text of which, carried by the records (its name, trade name, address and
// phone), holds a character Windows-1252 lacks, a lone accent among them: the beneficiary's texts
// are written as the host gave them, so one typed with its accent apart is refused too, naming the
// field as BOL_Cedente's argument ("Nome do cedente (pNome)"). Asked with the beneficiary's codes
// (ChecarDigitosCedente), wherever they are.
void ChecarCaracteresDoCedente(const TZuvoCedente& cedente);

// While it lives, the texts a record carries that the title holds outside its block (its message
// and informative lines, the payer's message, the guarantor's) hold their letters composed with the accents typed
// apart after them, as the title's own texts hold them since they were set: the records measure
// and cut what the bank reads. The title gets its texts back as the host gave them afterwards.
// Nothing is done for a title whose checks found no such accent, as nearly every title.
class TextosCompostosNoRegistro {
 public:
  explicit TextosCompostosNoRegistro(TZuvoTitulo& titulo) {
    if (titulo.MarcasForaDoBloco()) Compoe(titulo);
  }
  ~TextosCompostosNoRegistro() {
    if (fOriginais) Devolve();
  }
  TextosCompostosNoRegistro(const TextosCompostosNoRegistro&) = delete;
  TextosCompostosNoRegistro& operator=(const TextosCompostosNoRegistro&) = delete;

 private:
  // The title and its texts as the host gave them.
  struct Originais {
    TZuvoTitulo& titulo;
    TStringList mensagem, informativo;
    std::u16string mensagemSacado;
    TZuvoSacadoAvalista avalista;
  };
  void Compoe(TZuvoTitulo& titulo);
  void Devolve() noexcept;
  // Only where they were composed.
  std::unique_ptr<Originais> fOriginais;
};

}  // namespace tavro
