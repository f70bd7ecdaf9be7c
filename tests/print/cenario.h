#pragma once
// A boleto component with a beneficiary, titles and the report driver linked to it, printing the
// way a host would. The bank is Bradesco when its layout builds the 44-digit barcode; otherwise a
// test layout with Bradesco's identity and a 25-digit free field stands in for it.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "print/ferramentas.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"

namespace tavro::teste {

// Every print layout (both pages of the detailed invoice come from one).
inline constexpr TZuvoBolLayOut kTodosLayouts[] = {
    TZuvoBolLayOut::lPadrao,         TZuvoBolLayOut::lCarne,       TZuvoBolLayOut::lFatura,
    TZuvoBolLayOut::lPadraoEntrega,  TZuvoBolLayOut::lReciboTopo,  TZuvoBolLayOut::lPadraoEntrega2,
    TZuvoBolLayOut::lFaturaDetal,    TZuvoBolLayOut::lTermica80mm, TZuvoBolLayOut::lPadraoPIX,
    TZuvoBolLayOut::lPrestaServicos, TZuvoBolLayOut::lCarneA5};

// Catches what would go to the desktop's viewer or to the printer.
struct VisualizadorGravador : TRLVisualizador {
  std::vector<std::string> Pdfs;
  std::vector<std::u16string> Legendas;
  void Visualizar(const std::string& pdf, const std::u16string& legenda) override {
    Pdfs.push_back(pdf);
    Legendas.push_back(legenda);
  }
};

struct ImpressoraGravadora : TRLImpressora {
  struct Trabalho {
    std::string Pdf;
    std::u16string Impressora;
    int Copias;
    std::u16string Titulo;
  };
  std::vector<Trabalho> Trabalhos;
  void Imprimir(const std::string& pdf, const std::u16string& nome, int copias, const std::u16string& titulo) override {
    Trabalhos.push_back({pdf, nome, copias, titulo});
  }
};

class Cenario {
 public:
  Cenario();
  ~Cenario();

  // Adds a title; value in cents. Installment numbers and PIX text are optional.
  TZuvoTitulo& Titulo(const std::u16string& documento, int64_t centavos, TDateTime vencimento,
                      const std::u16string& pagador = u"Pagador da Silva");

  // Prints to a PDF file in the scenario's folder; answers its name.
  std::string Pdf(TZuvoBolLayOut layout = TZuvoBolLayOut::lPadrao, const std::string& nome = "boleto.pdf");

  std::u16string CodigoBarras(int i);
  std::u16string LinhaDigitavel(int i);

  // The bank's guidance lines, a CR LF between lines, as a host gives them.
  void Orientacoes(const std::u16string& texto);

  TZuvoBoleto Boleto;
  TZuvoBoletoFCReport Driver;
  VisualizadorGravador* Visualizador;
  ImpressoraGravadora* Impressora;
  PastaTemporaria Pasta;
  // True when the real Bradesco layout printed (its barcode had landed).

 private:
  ScopedClock fRelogio;
  ScopedFormatSettings fRegional;
};

// A PIX BR Code for a title.
std::u16string EmvDeTeste(TZuvoTitulo& t, const std::u16string& txid);

}  // namespace tavro::teste
