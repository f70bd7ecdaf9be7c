#pragma once
// A print driver that renders nothing: it records what it was asked to print, with the settings
// in force at that moment, and can be told to fail after recording.

#include <ostream>
#include <string>
#include <vector>

#include "core/boletofc.h"
#include "util/types.h"

namespace tavro::teste {

struct Pedido {
  bool porStream = false;
  std::ostream* stream = nullptr;
  TZuvoBolLayOut layout{};
  TZuvoBoletoFCFiltro filtro{};
  bool preview = false, setup = false;
  std::u16string impressora;
  std::u16string nomeArquivo;
  int copias = 0;
  int indice = 0;
};

class DriverGravador : public TZuvoBoletoFCClass {
 public:
  void Imprimir() override {
    TZuvoBoletoFCClass::Imprimir();
    Gravar(nullptr);
  }
  void Imprimir(std::ostream& AStream) override {
    TZuvoBoletoFCClass::Imprimir(AStream);
    Gravar(&AStream);
  }

  std::vector<Pedido> pedidos;
  // When set, every print fails with this message after being recorded.
  std::u16string falha;

 private:
  void Gravar(std::ostream* s) {
    Pedido p;
    p.porStream = s != nullptr;
    p.stream = s;
    p.layout = LayOut();
    p.filtro = Filtro();
    p.preview = MostrarPreview();
    p.setup = MostrarSetup();
    p.impressora = PrinterName();
    p.nomeArquivo = NomeArquivo();
    p.copias = NumCopias();
    p.indice = IndiceImprimirIndividual();
    pedidos.push_back(p);
    if (!falha.empty()) throw Exception(falha);
  }
};

}  // namespace tavro::teste
