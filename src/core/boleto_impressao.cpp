// Printing and exporting: the component's entry points and those of a single title. Each checks
// what it needs and hands the work to the linked print driver.

#include <ostream>

#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/checartitulo.h"
#include "core/dadoscedente.h"
#include "core/zuvomail.h"
#include "util/text.h"

namespace tavro {

namespace {

TZuvoBoletoFCClass& DriverAssociado(TZuvoBoletoFCClass* driver) {
  if (!driver) throw Exception(ZuvoStr(u"Nenhum componente \"ZuvoBoletoFC\" associado"));
  return *driver;
}

// The driver's single-title index for one call, put back also when the call fails.
class IndiceIndividual {
 public:
  IndiceIndividual(TZuvoBoletoFCClass& fc, int indice) : fc_(fc), anterior_(fc.IndiceImprimirIndividual()) {
    fc.SetIndiceImprimirIndividual(indice);
  }
  ~IndiceIndividual() { fc_.SetIndiceImprimirIndividual(anterior_); }
  IndiceIndividual(const IndiceIndividual&) = delete;
  IndiceIndividual& operator=(const IndiceIndividual&) = delete;

 private:
  TZuvoBoletoFCClass& fc_;
  int anterior_;
};

// A boleto is printed only for a title the remittance would send: the same refusals, before any
// page is drawn.
void ChecarTitulos(TZuvoBoleto& boleto) {
  for (const auto& titulo : boleto.ListadeBoletos()) ChecarTitulo(*titulo);
}

// Printing also needs a bank: without one there is no barcode to print.
TZuvoBoletoFCClass& ChecarImpressao(TZuvoBoleto& boleto, TZuvoBoletoFCClass* driver) {
  TZuvoBoletoFCClass& fc = DriverAssociado(driver);
  if (boleto.Banco().Numero() == 0) throw Exception(ZuvoStr(u"Banco não definido, impossivel listar boleto"));
  ChecarDadosCedenteImpressos(boleto);
  ChecarTitulos(boleto);
  return fc;
}

TZuvoBoletoFCClass& ChecarExportacao(TZuvoBoleto& boleto, TZuvoBoletoFCClass* driver) {
  TZuvoBoletoFCClass& fc = DriverAssociado(driver);
  ChecarDadosCedenteImpressos(boleto);
  ChecarTitulos(boleto);
  return fc;
}

}  // namespace

// ---- Component ----

void TZuvoBoleto::Imprimir() { ChecarImpressao(*this, fZuvoBoletoFC).Imprimir(); }

void TZuvoBoleto::Imprimir(int AIndice) {
  TZuvoBoletoFCClass& fc = ChecarImpressao(*this, fZuvoBoletoFC);
  IndiceIndividual indice(fc, AIndice);
  fc.Imprimir();
}

void TZuvoBoleto::Imprimir(std::ostream& AStream) { ChecarImpressao(*this, fZuvoBoletoFC).Imprimir(AStream); }

void TZuvoBoleto::Imprimir(int AIndice, std::ostream& AStream) {
  TZuvoBoletoFCClass& fc = ChecarImpressao(*this, fZuvoBoletoFC);
  IndiceIndividual indice(fc, AIndice);
  fc.Imprimir(AStream);
}

void TZuvoBoleto::GerarPDF() { ChecarExportacao(*this, fZuvoBoletoFC).GerarPDF(); }
void TZuvoBoleto::GerarPDF(int AIndex) { ChecarExportacao(*this, fZuvoBoletoFC).GerarPDF(AIndex); }
void TZuvoBoleto::GerarPDF(std::ostream& AStream) { ChecarExportacao(*this, fZuvoBoletoFC).GerarPDF(AStream); }
void TZuvoBoleto::GerarPDF(int AIndex, std::ostream& AStream) {
  ChecarExportacao(*this, fZuvoBoletoFC).GerarPDF(AIndex, AStream);
}
void TZuvoBoleto::GerarHTML() { ChecarExportacao(*this, fZuvoBoletoFC).GerarHTML(); }
void TZuvoBoleto::GerarJPG() { ChecarExportacao(*this, fZuvoBoletoFC).GerarJPG(); }

// ---- Single title ----

namespace {

// The title's component and its position in the list. A title that is not (or no longer) in
// its component's list has nothing to print: printing "all titles" in its place would be wrong.
TZuvoBoleto& ComponenteDoTitulo(TZuvoTitulo& titulo, int& indice) {
  TZuvoBoleto* boleto = titulo.ZuvoBoleto();
  if (!boleto || !boleto->ZuvoBoletoFC()) throw Exception(ZuvoStr(u"Nenhum componente \"ZuvoBoletoFC\" associado"));
  indice = boleto->ListadeBoletos().IndexOf(&titulo);
  if (indice < 0) throw Exception(ZuvoStr(u"Nenhum Título encontrado na Lista de Boletos"));
  return *boleto;
}

}  // namespace

void TZuvoTitulo::Imprimir() {
  int indice = -1;
  ComponenteDoTitulo(*this, indice).Imprimir(indice);
}

void TZuvoTitulo::Imprimir(std::ostream& AStream) {
  int indice = -1;
  ComponenteDoTitulo(*this, indice).Imprimir(indice, AStream);
}

void TZuvoTitulo::GerarPDF() {
  int indice = -1;
  ComponenteDoTitulo(*this, indice).GerarPDF(indice);
}

void TZuvoTitulo::GerarPDF(std::ostream& AStream) {
  int indice = -1;
  ComponenteDoTitulo(*this, indice).GerarPDF(indice, AStream);
}

void TZuvoTitulo::EnviarEmail(const std::u16string& sPara, const std::u16string& sAssunto, const TStringList* sMensagem,
                              bool EnviaPDF, const TStringList* sCC, const TStringList* Anexos) {
  int indice = -1;
  TZuvoBoleto& boleto = ComponenteDoTitulo(*this, indice);
  if (!boleto.MAIL()) throw Exception(ZuvoStr(u"Nenhum componente \"ZuvoMail\" associado"));
  TZuvoBoletoFCClass& fc = *boleto.ZuvoBoletoFC();
  fc.SetIndiceImprimirIndividual(indice);
  struct VoltaParaTodos {
    TZuvoBoletoFCClass& fc;
    ~VoltaParaTodos() { fc.SetIndiceImprimirIndividual(-1); }
  } volta{fc};
  boleto.EnviarEmail(sPara, sAssunto, sMensagem, EnviaPDF, sCC, Anexos);
}

}  // namespace tavro
