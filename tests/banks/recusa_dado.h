#pragma once
// A beneficiary datum that a layout's barcode, nosso número or printed field carries, given blank,
// with a letter or too long through the exports: the title data, the print (to a temporary PDF) and
// the remittance of each family must refuse it naming it, rather than carry other digits.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "banks/host_todos_layouts.h"
#include "core/boletofc.h"
#include "print/report/rlexport.h"

namespace tavro::teste {

// One beneficiary datum given in a way no barcode can carry: the case, the argument of BOL_Cedente
// and its value, and the datum's name the refusals must give.
struct CasoDado {
  const char* caso;
  std::string Host::Beneficiario::*campo;
  const char* valor;
  const char16_t* dado;
};

// The print keeps font caches for the life of the process: released once the run ends, so that the
// leak checker sees only what the library leaks.
class LiberaCachesDaImpressao : public ::testing::Environment {
 public:
  void TearDown() override { RLLiberarCachesGlobais(); }
};
inline const ::testing::Environment* const kLiberaCachesDaImpressao =
    ::testing::AddGlobalTestEnvironment(new LiberaCachesDaImpressao);

class RecusaDoDado : public HostEmTodosOsLeiautes {
 protected:
  void TearDown() override {
    TZuvoBoletoFCClass* fc = Initialize().Boleto->ZuvoBoletoFC();
    fc->SetFiltro(TZuvoBoletoFCFiltro::fiNenhum);
    fc->SetNomeArquivo({});
    HostEmTodosOsLeiautes::TearDown();
  }

  // What the host gets for one title with `d`: BOL_DadosTitulo, BOL_Imprimir and BOL_GerarRemessa
  // under CNAB 400, then BOL_DadosTitulo and BOL_GerarRemessa under CNAB 240 (the print is the same
  // in both); "OK" for a call that succeeded. Where the title itself is refused, that refusal
  // stands for every call of its family.
  std::vector<std::u16string> Respostas(TZuvoTipoCobranca tipo, const Dados& d) {
    std::vector<std::u16string> respostas;
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      const bool imprime = respostas.empty();
      DiretorioTemporario dir;
      const std::string preparo = Prepara(tipo, familia, d, dir.Caminho());
      if (!preparo.empty()) {
        respostas.insert(respostas.end(), imprime ? 3 : 2, FromUtf8(preparo.substr(1)));
        continue;
      }
      const std::u16string dados = Resposta(api::BOL_DadosTitulo(0));
      respostas.push_back(dados.starts_with(u"OK|") ? u"OK" : dados);
      if (imprime) {
        TZuvoBoletoFCClass* fc = Initialize().Boleto->ZuvoBoletoFC();
        fc->SetFiltro(TZuvoBoletoFCFiltro::fiPDF);
        fc->SetNomeArquivo(dir.U("boleto.pdf"));
        respostas.push_back(Resposta(api::BOL_Imprimir(0)));
      }
      respostas.push_back(Resposta(api::BOL_GerarRemessa(1)));
    }
    return respostas;
  }

  // Every call that answered "OK" for a sound title (`base`, its Respostas) refuses the title `d`,
  // naming `dado`; a call that refused the sound title too (a family the layout does not write)
  // still refuses.
  void EsperaRecusa(const std::vector<std::u16string>& base, TZuvoTipoCobranca tipo, const Dados& d,
                    std::u16string_view dado, const std::string& caso) {
    static const char* const kChamadas[] = {"BOL_DadosTitulo (CNAB 400)", "BOL_Imprimir",
                                            "BOL_GerarRemessa (CNAB 400)", "BOL_DadosTitulo (CNAB 240)",
                                            "BOL_GerarRemessa (CNAB 240)"};
    const std::vector<std::u16string> respostas = Respostas(tipo, d);
    for (size_t i = 0; i < respostas.size(); ++i) {
      if (base[i] == u"OK")
        EXPECT_NE(respostas[i].find(dado), std::u16string::npos)
            << caso << ", " << kChamadas[i] << ": " << ToUtf8(respostas[i]);
      else
        EXPECT_NE(respostas[i], u"OK") << caso << ", " << kChamadas[i];
    }
  }
  // Each case refused, against the sound title `bom`.
  void EsperaRecusas(TZuvoTipoCobranca tipo, const Dados& bom, std::initializer_list<CasoDado> casos) {
    const std::vector<std::u16string> base = Base(tipo, bom);
    for (const CasoDado& c : casos) {
      Dados d = bom;
      d.cedente.*c.campo = c.valor;
      EsperaRecusa(base, tipo, d, c.dado, c.caso);
    }
  }
  // The answers for a sound title, whose title data and print must succeed: the base the refusals
  // are told from.
  std::vector<std::u16string> Base(TZuvoTipoCobranca tipo, const Dados& d) {
    std::vector<std::u16string> base = Respostas(tipo, d);
    for (size_t i : {0u, 1u, 3u}) EXPECT_EQ(base[i], u"OK") << "call " << i;
    return base;
  }
};

}  // namespace tavro::teste
