#pragma once
// TZuvoBoletoFCClass: the base of print drivers, linked to one boleto component.

#include <string>

#include "core/enums.h"
#include "core/property.h"

namespace tavro {

class TZuvoBoleto;

class TZuvoBoletoFCClass {
 public:
  TZuvoBoletoFCClass() = default;
  virtual ~TZuvoBoletoFCClass();
  TZuvoBoletoFCClass(const TZuvoBoletoFCClass&) = delete;
  TZuvoBoletoFCClass& operator=(const TZuvoBoletoFCClass&) = delete;

  ZUVO_PROPERTY(TZuvoBolLayOut, LayOut, TZuvoBolLayOut::lPadrao)
  ZUVO_PROPERTY(TZuvoBoletoFCFiltro, Filtro, TZuvoBoletoFCFiltro::fiNenhum)
  ZUVO_PROPERTY(bool, MostrarPreview, true)
  ZUVO_PROPERTY(bool, MostrarSetup, true)
  ZUVO_PROPERTY(bool, MostrarProgresso, true)
  ZUVO_PROPERTY(std::u16string, PrinterName, {})
  ZUVO_PROPERTY(std::u16string, TituloPreview, {})
  ZUVO_PROPERTY(std::u16string, SoftwareHouse, {})
  ZUVO_PROPERTY(bool, AlterarEscalaPadrao, false)
  ZUVO_PROPERTY(int, NovaEscala, 96)
  ZUVO_PROPERTY(int, IndiceImprimirIndividual, -1)
  ZUVO_PROPERTY(bool, CalcularNomeArquivoPDFIndividual, true)
  ZUVO_PROPERTY(std::u16string, DirLogo, {})
  ZUVO_PROPERTY(std::u16string, NomeArquivo, {})

 public:
  int NumCopias() const { return fNumCopias; }
  void SetNumCopias(int value) { fNumCopias = value < 0 ? 0 : value; }

  // Linked component (not owned); linking is mutual with TZuvoBoleto::SetZuvoBoletoFC.
  TZuvoBoleto* ZuvoBoleto() const { return fZuvoBoleto; }
  void SetZuvoBoleto(TZuvoBoleto* boleto);

  // Renders the linked component's titles; the base only runs the common checks.
  virtual void Imprimir();

 private:
  int fNumCopias = 1;
  TZuvoBoleto* fZuvoBoleto = nullptr;
};

}  // namespace tavro
