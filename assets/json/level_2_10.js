[
  {"time": 5, "timeInterval": 1.5, "monsterId": 15, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 5, "path": ["2_10_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 23, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 5, "path": ["2_10_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 31, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 1, "path": ["2_10_1", "2_10_2", "2_10_3", "2_10_4", "2_10_5"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 6, "path": ["2_10_a", "2_10_b", "2_10_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 14, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 6, "path": ["2_10_1", "2_10_2", "2_10_3", "2_10_4", "2_10_5"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 7, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 7, "path": ["2_10_1", "2_10_2", "2_10_3", "2_10_4", "2_10_5"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 32, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 1, "path": ["2_10_1", "2_10_2", "2_10_3", "2_10_4", "2_10_5"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 19, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 7, "path": ["2_10_a", "2_10_b", "2_10_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 15, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 8, "path": ["2_10_1", "2_10_2", "2_10_3", "2_10_4", "2_10_5"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 23, "monsterType": 1, "monsterLevel": 22, "monsterGrade": 1, "count": 8, "path": ["2_10_1", "2_10_2", "2_10_3", "2_10_4", "2_10_5"]}
]
