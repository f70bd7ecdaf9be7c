#pragma once
// Shared by the remittance tests: whole records checked column by column against their tables,
// a layout whose identity a test chooses, and a scratch directory.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro::teste {

// The message of the failure f raises, or a marker no real message equals when it raises none.
inline std::u16string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nenhuma falha)";
}

// One row of a record table: first and last position (1-based, inclusive) and the exact text.
struct Coluna {
  int ini, fim;
  std::u16string esperado;
};

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// The rows must cover the record from 1 to its width without gap or overlap (so a table typed
// here cannot skip a column), each row's text must have the row's width, and the record must
// hold exactly that text in those columns.
inline void ConfereColunas(const std::u16string& registro, int largura, std::initializer_list<Coluna> colunas) {
  ASSERT_EQ(static_cast<int>(registro.size()), largura) << ToUtf8(registro);
  int proxima = 1;
  for (const Coluna& c : colunas) {
    ASSERT_EQ(c.ini, proxima) << "tabela do teste com lacuna ou sobreposição em " << c.ini;
    ASSERT_EQ(static_cast<int>(c.esperado.size()), c.fim - c.ini + 1) << "coluna " << c.ini << "-" << c.fim;
    EXPECT_EQ(ToUtf8(Copy(registro, c.ini, c.fim - c.ini + 1)), ToUtf8(c.esperado))
        << "colunas " << c.ini << "-" << c.fim;
    proxima = c.fim + 1;
  }
  EXPECT_EQ(proxima, largura + 1) << "a tabela do teste não chega ao fim do registro";
}

// A layout with the identity a test needs; everything else is the base class's default.
class LayoutTeste : public TZuvoBancoClass {
 public:
  explicit LayoutTeste(TZuvoBanco* owner, int numero = 237, std::u16string nome = u"BANCO TESTE")
      : TZuvoBancoClass(owner) {
    fpNumero = numero;
    fpNome = std::move(nome);
  }
  void SetCodParametroMovimento(std::u16string v) { fpCodParametroMovimento = std::move(v); }
  void SetTamanhoMaximoNossoNum(int v) { fpTamanhoMaximoNossoNum = v; }
};

// A fresh directory under the system's temporary folder, removed with everything in it.
class DiretorioTemporario {
 public:
  // In `onde`, or the system's temporary folder.
  explicit DiretorioTemporario(const std::filesystem::path& onde = {}) {
    std::string modelo = ((onde.empty() ? std::filesystem::temp_directory_path() : onde) / "tavro-remessa-XXXXXX").string();
    if (::mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp");
    caminho_ = modelo;
  }
  ~DiretorioTemporario() {
    std::error_code ec;
    std::filesystem::remove_all(caminho_, ec);
  }
  DiretorioTemporario(const DiretorioTemporario&) = delete;
  DiretorioTemporario& operator=(const DiretorioTemporario&) = delete;

  const std::string& Caminho() const { return caminho_; }
  std::u16string U() const { return FromUtf8(caminho_); }
  std::u16string U(const std::string& nome) const { return FromUtf8(caminho_ + "/" + nome); }

  // Names of the entries directly inside, sorted.
  std::vector<std::string> Entradas() const {
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(caminho_)) nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

 private:
  std::string caminho_;
};

inline std::string LeBytes(const std::u16string& nome) {
  std::ifstream in(ToUtf8(nome), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void GravaBytes(const std::u16string& nome, const std::string& bytes) {
  std::ofstream(ToUtf8(nome), std::ios::binary) << bytes;
}

// The lines of a file whose every line ends in CR LF; fails the test when one does not.
inline std::vector<std::string> LinhasCRLF(const std::string& bytes) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < bytes.size()) {
    const size_t fim = bytes.find("\r\n", inicio);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "a última linha não termina em CR LF";
      linhas.push_back(bytes.substr(inicio));
      break;
    }
    const std::string linha = bytes.substr(inicio, fim - inicio);
    EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos) << "quebra solta dentro da linha";
    linhas.push_back(linha);
    inicio = fim + 2;
  }
  return linhas;
}

}  // namespace tavro::teste
